#pragma once
// Where a written table's bytes go. Every step answers whether it worked, so that a failed
// write reaches the caller instead of leaving a short file that looks complete.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace tallow {

class WriteTarget {
public:
    virtual ~WriteTarget() = default;
    // Creates the file, or empties it when it exists.
    virtual bool open() = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    // True when everything written has reached the file.
    virtual bool close() = 0;
};

class FileWriteTarget : public WriteTarget {
public:
    explicit FileWriteTarget(const QString& path) : file_(path) {}
    bool open() override;
    bool write(const QByteArray& bytes) override;
    bool close() override;

private:
    QFile file_;
    bool failed_ = false;
};

} // namespace tallow
