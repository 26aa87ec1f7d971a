#pragma once
#include "ui/Controls.h"
#include "ui/Services.h"

#include <QWidget>

namespace tallow {

// The small window that guards clearing every amount.
class PasswordWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordWindow(Services& services, QWidget* parent = nullptr);
    Services& services() const { return services_; }

    Label* 透明标签12;
    EditBox* 编辑框密码;
    Button* 按钮清零;

private:
    Services& services_;
};

} // namespace tallow
