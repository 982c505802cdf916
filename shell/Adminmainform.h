#pragma once
// The main window of QUMO Administratie, its splash, and the embedded
// server as the database behind its connection.

#include "qumoadminapp_export.h"
#include "widgets/Mainform.h"
#include "widgets/Splash.h"

#include <memory>

class QUMOADMINAPP_EXPORT TQumoAdminSplashForm : public TSplashForm
{
public:
    using TSplashForm::TSplashForm;
    QString SplashPictureName() const override;
};

class QUMOADMINAPP_EXPORT TQumoadminMainForm : public TMDIMainForm
{
public:
    explicit TQumoadminMainForm(QWidget* parent = nullptr);
};

namespace Adminmainform {

// The top menus of the application, in the order of the menu bar.
QUMOADMINAPP_EXPORT const QStringList& TopMenus();

// Opens the database of a configuration: the embedded server on its file.
QUMOADMINAPP_EXPORT std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config);

} // namespace Adminmainform
