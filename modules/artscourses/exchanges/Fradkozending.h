#pragma once
// The tree of an arts school's Zerozu count: the message with its pupils,
// each pupil's identification and options with their subjects, the errors
// and warnings per pupil (state image 1 none, 2 errors, 3 warnings only),
// the remarks of the selected line, the next error and the list of all
// errors (an error list form the frame owns).

#include "Dkotellingregels.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDKOZending;
class TErrorListForm;
class TZendingLijn;

class TDKOZendingFrame : public QWidget
{
public:
    explicit TDKOZendingFrame(QWidget* parent = nullptr);
    // Owns: the error list form, once made.
    ~TDKOZendingFrame() override;

    // Not owned; shows it at once.
    void SetZending(TDKOZending* zending);
    TDKOZending* Zending() const { return FZending; }

    // Called with the pupil id of a selected line.
    std::function<void(int)> FPosLLEvent;
    bool FOktoberTelling = false;
    QString FInstellingNaam;

    void ShowData();
    void ShowNextError();
    void ShowAllErrors();
    // Every remark of the shipment as the error list shows it.
    void AddAllErrors(QStringList& list, bool metWaarschuwingen);
    bool SearchCursistByStamboek(const QString& stamboek);

    QTreeWidget* TVZending() const { return FTVZending; }
    QPlainTextEdit* MErrors() const { return FMErrors; }
    QPushButton* BVolgendeFout() const { return FBVolgendeFout; }
    QPushButton* BAlleFouten() const { return FBAlleFouten; }
    QCheckBox* CBWaarschuwingen() const { return FCBWaarschuwingen; }
    TErrorListForm* ErrorForm() const;
    // The line a node shows; null for the message and "Leerlingen".
    static TZendingLijn* NodeLine(const QTreeWidgetItem* node);
    static int NodeState(const QTreeWidgetItem* node);

private:
    void NodeChanged(QTreeWidgetItem* node);
    QTreeWidgetItem* NodeOf(const TZendingLijn* line) const;
    void Add(QStringList& list, const QString& titel, const QString& soort, const QString& tekst);

    TDKOZending* FZending = nullptr;
    QTreeWidget* FTVZending = nullptr;
    QPlainTextEdit* FMErrors = nullptr;
    QPushButton* FBVolgendeFout = nullptr;
    QPushButton* FBAlleFouten = nullptr;
    QCheckBox* FCBWaarschuwingen = nullptr;
    QPointer<TErrorListForm> FErrorForm;
    // The previous entry's title and kind, kept between calls.
    Dkotellingregels::TFoutenLijst FFoutenLijst;
};
