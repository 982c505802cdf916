#pragma once
// The controls the accounting exports share: a choice of a few items shown
// as radio buttons (its index as stored in the settings), the folder the
// files go to, and the completion of that folder before the file names are
// added.

#include <QGroupBox>
#include <QWidget>

#include <QFile>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

class TExpKeuze : public QGroupBox
{
public:
    TExpKeuze(QWidget* parent, const char* name, const QString& caption, const QStringList& items);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const { return int(FItems.size()); }

private:
    QButtonGroup* FGroep = nullptr;
    QList<QRadioButton*> FItems;
};

// A folder typed or picked with its button "...".
class TExpMap : public QWidget
{
public:
    explicit TExpMap(QWidget* parent);
    QLineEdit* Edit() const { return FEdit; }

private:
    QLineEdit* FEdit = nullptr;
};

namespace Expvelden {

// The folder with exactly one separator (the platform's) at its end, written
// back into the control; an empty folder stays empty.
QString VolledigeMap(QLineEdit* edit);

// An export file in the folder, overwritten; opening and writing raise the
// file system's error as a client error.
class TBestand
{
public:
    TBestand(const QString& map, const QString& naam);
    void Schrijf(const QByteArray& bytes);
    QString FileName() const { return FFile.fileName(); }

private:
    QFile FFile;
};

} // namespace Expvelden
