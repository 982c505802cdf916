#pragma once
// Keeps a screen's placement (position and size of its window) and a chosen
// list of its properties between runs, in a section of an ini file:
//
//     TQumoFormStorage storage(form);
//     storage.SetStoredProps({QStringLiteral("edtFilter.text"), QStringLiteral("windowTitle")});
//     storage.RestoreFormPlacement();   // when the screen opens
//     ...
//     storage.SaveFormPlacement();      // when it closes
//
// The section is the screen's class name unless one is set; the placement
// keys are "Left", "Top", "Width" and "Height", the properties are stored
// under the names they are listed by ("Control.property" for a control
// found by its object name, "property" for the screen itself). A screen in
// the main window's MDI area is placed through its sub-window.
//
// The ini file is the program's settings file unless a file name is set; a
// derived storage keeps its entries elsewhere by overriding IniNeeded,
// IniFree and GetIniFile (Dbformstorage.h keeps them in a dataset).

#include "uicontrols_export.h"
#include "rtl/Rtlerrors.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class TCustomIniFile;
class TMemIniFile;

// The storage could not get at its ini file.
class UICONTROLS_EXPORT EStorageError : public Exception
{
public:
    using Exception::Exception;
    ~EStorageError() override;
};

class UICONTROLS_EXPORT TQumoFormStorage
{
public:
    explicit TQumoFormStorage(QWidget* form = nullptr);
    TQumoFormStorage(const TQumoFormStorage&) = delete;
    TQumoFormStorage& operator=(const TQumoFormStorage&) = delete;
    virtual ~TQumoFormStorage();

    QWidget* Form() const { return FForm.data(); }
    void SetForm(QWidget* form) { FForm = form; }
    // "" (the default): the program's settings file.
    const QString& IniFileName() const { return FIniFileName; }
    void SetIniFileName(const QString& value) { FIniFileName = value; }
    // "" (the default): the screen's class name.
    const QString& IniSection() const { return FIniSection; }
    void SetIniSection(const QString& value) { FIniSection = value; }
    const QStringList& StoredProps() const { return FStoredProps; }
    void SetStoredProps(const QStringList& value) { FStoredProps = value; }
    // Whether position and size are kept (true by default).
    bool StorePlacement() const { return FStorePlacement; }
    void SetStorePlacement(bool value) { FStorePlacement = value; }

    // The section used: IniSection, else the screen's class name.
    QString SectionName() const;

    // Writes the placement and the listed properties. A listed name that is
    // not a property of a control the screen has is skipped.
    void SaveFormPlacement();
    // Reads them back; keys that are absent leave the screen as it is.
    void RestoreFormPlacement();

protected:
    // Makes the ini file ready before a save or restore, and frees it after.
    virtual void IniNeeded();
    virtual void IniFree();
    virtual TCustomIniFile* GetIniFile() const;

private:
    // Runs `work` on the ready ini file and the section, and frees the file
    // after, also when `work` throws.
    void MetIni(const std::function<void(TCustomIniFile& ini, const QString& section)>& work);

    QPointer<QWidget> FForm;
    QString FIniFileName;
    QString FIniSection;
    QStringList FStoredProps;
    bool FStorePlacement = true;
    std::unique_ptr<TMemIniFile> FIniFile;
};
