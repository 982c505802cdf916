#pragma once
// The main window of QUMO Administratie, its splash, and the embedded
// server as the database behind its connection.

#include "gui/Mainform.h"
#include "gui/Splash.h"

#include <memory>

class TQumoAdminSplashForm : public TSplashForm
{
public:
    using TSplashForm::TSplashForm;
    QString SplashPictureName() const override;
};

class TQumoadminMainForm : public TMDIMainForm
{
public:
    explicit TQumoadminMainForm(QWidget* parent = nullptr);
};

namespace Adminmainform {

// The top menus of the application, in the order of the menu bar.
const QStringList& TopMenus();

// Opens the database of a configuration: the embedded server on its file.
std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config);

} // namespace Adminmainform
