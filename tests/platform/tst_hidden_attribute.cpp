// The hidden attribute: the file's name in its folder's ".hidden" list.
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tallow;

namespace {
// Checks that SetHiddenAttribute adds a file's name to the ".hidden" list beside it and that
// IsHidden agrees. Each test gets a fresh folder with a small Data.edb, prepares the list in some
// state, calls the function and compares the list's bytes. Read gives "<missing>" for a file it
// cannot open, and the data rows use the same text for a list that does not exist yet.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// The content reaches the disk when f is destroyed at the end, so callers can read the file as
// soon as this returns.
void Write(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}
} // namespace

class HiddenAttributeTest : public QObject {
    Q_OBJECT

    QTemporaryDir* dir_ = nullptr;
    QString file() const { return dir_->path() + "/Data.edb"; }
    QString list() const { return dir_->path() + "/.hidden"; }

private slots:
    // Qt Test calls init and cleanup around each data row too, so a list written for one row
    // cannot affect the next.
    void init() {
        dir_ = new QTemporaryDir;
        Write(file(), "ledger");
    }
    void cleanup() { delete dir_; }

    void theNameIsAddedToTheList_data() {
        QTest::addColumn<QByteArray>("before"); // "<missing>": no list yet
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no list") << QByteArray("<missing>") << QByteArray("Data.edb\n");
        QTest::newRow("empty list") << QByteArray("") << QByteArray("Data.edb\n");
        QTest::newRow("other lines kept")
            << QByteArray("a.txt\n记录.xls\n") << QByteArray("a.txt\n记录.xls\nData.edb\n");
        // The missing newline must be added first, or the two names would join into
        // "a.txtData.edb".
        QTest::newRow("no final newline") << QByteArray("a.txt") << QByteArray("a.txt\nData.edb\n");
        QTest::newRow("already listed")
            << QByteArray("a.txt\nData.edb\nb.txt\n") << QByteArray("a.txt\nData.edb\nb.txt\n");
        // Names are compared as whole lines; a search for the bare text would find it inside
        // "Data.edb.old" and add nothing.
        QTest::newRow("only a longer name listed")
            << QByteArray("Data.edb.old\n") << QByteArray("Data.edb.old\nData.edb\n");
    }
    void theNameIsAddedToTheList() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (before != "<missing>")
            Write(list(), before);
        QVERIFY(SetHiddenAttribute(file()));
        QCOMPARE(Read(list()), after);
        QVERIFY(IsHidden(file()));
        QVERIFY(SetHiddenAttribute(file())); // a second time adds no duplicate line
        QCOMPARE(Read(list()), after);
        QCOMPARE(Read(file()), QByteArray("ledger"));
    }

    void aMissingFileIsNotListed() {
        QVERIFY(!SetHiddenAttribute(dir_->path() + "/none"));
        QVERIFY(!QFile::exists(list()));
        QVERIFY(!IsHidden(file()));
    }

    void aListThatIsAFolderIsLeftAlone() {
        QVERIFY(QDir().mkdir(list()));
        QVERIFY(!SetHiddenAttribute(file()));
        QVERIFY(QFileInfo(list()).isDir());
        QVERIFY(!IsHidden(file()));
    }

    void anUnreadableListIsNotOverwritten() {
        // Permission bits do not stop root from reading, so the case cannot be set up.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        Write(list(), "mine\n");
        // Write permission stays on purpose: code that took the failed read for an empty list
        // could still overwrite the user's lines.
        QVERIFY(QFile::setPermissions(list(), QFileDevice::WriteOwner));
        QVERIFY(!SetHiddenAttribute(file()));
        // Read access is needed again for the comparison below.
        QVERIFY(QFile::setPermissions(list(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(Read(list()), QByteArray("mine\n"));
    }
};

QTEST_GUILESS_MAIN(HiddenAttributeTest)
#include "tst_hidden_attribute.moc"
