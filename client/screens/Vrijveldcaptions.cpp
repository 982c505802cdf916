/*
 * Walks a caption table and puts each caption on the widget its code points to, by object name, by
 * bit number, by tag or by plain number. The first three rules go from table row to widget, while
 * the numbered rule goes from widget to row. All of them move the cursor of the table they are
 * given and leave it where the pass ended.
 */
#include "Vrijveldcaptions.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QLabel>

namespace Vrijveldcaptions {

namespace {

QString Code(const TDataSet& captions)
{
    return captions.FieldByName(S("P_CODE"))->AsString().trimmed();
}

QString Omschrijving(const TDataSet& captions)
{
    return captions.FieldByName(S("P_OMSCHRIJVING"))->AsString();
}

} // namespace

QString LabelNietGevondenTekst(const QString& code)
{
    return Sysutils::Format(S("Kon het label niet vinden voor parameter \"%s\""), {code});
}

// "VELD12" gives 12. A code of four characters or fewer leaves an empty text, which is no number
// and so gives `fout`.
int NummerNaPrefix(const QString& code, int fout)
{
    bool ok = false;
    const int nummer = code.mid(4).trimmed().toInt(&ok);
    return ok ? nummer : fout;
}

// The match is on the end of the name, so the order of `labels` matters: code "1" would take a
// label ending in "11" if that comes first.
void PasLabelNamenToe(TDataSet& captions, const QList<QLabel*>& labels, Qt::CaseSensitivity hoofdletters)
{
    if (!captions.Active())
        captions.Open();
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const QString code = Code(captions);
        QLabel* gevonden = nullptr;
        // Every name ends with an empty text, so without the isEmpty test a blank code would
        // rename the first label; now it is reported as not found.
        for (QLabel* label : labels)
            if (!code.isEmpty() && label->objectName().endsWith(code, hoofdletters)) {
                gevonden = label;
                break;
            }
        if (gevonden != nullptr)
            gevonden->setText(Omschrijving(captions));
        else
            Qumodlg::QumoError(LabelNietGevondenTekst(code));
    }
}

void PasVlagNummersToe(TDataSet& captions, const QList<TQumoDBCheckFlags*>& vlaggen)
{
    if (!captions.Active())
        captions.Open();
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const int bit = NummerNaPrefix(Code(captions), -1);
        TQumoDBCheckFlags* gevonden = nullptr;
        for (TQumoDBCheckFlags* vlag : vlaggen)
            if (vlag->Bit() == bit)
                gevonden = vlag;
        if (gevonden != nullptr)
            gevonden->setText(Omschrijving(captions));
    }
}

// Searches from the back so that the last label with the tag wins. A label without the property
// reads as tag 0, so tag 0 would match untagged labels too.
QLabel* LabelVoorTag(const QList<QLabel*>& labels, int tag)
{
    for (int i = labels.size() - 1; i >= 0; --i)
        if (labels.at(i)->property("tag").toInt() == tag)
            return labels.at(i);
    return nullptr;
}

void PasLabelTagsToe(TDataSet& captions, const QList<QLabel*>& labels)
{
    if (!captions.Active())
        captions.Open();
    // 99 is no tag of any label: the code was not understood.
    constexpr int cOnbekend = 99;
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const QString code = Code(captions);
        int tag = cOnbekend;
        // "VELD3" looks for tag 3 and "PARM3" for tag -3, which lets both kinds share one label
        // list without clashing.
        if (code.contains(S("VELD"))) {
            tag = NummerNaPrefix(code, cOnbekend);
        } else if (code.contains(S("PARM"))) {
            const int n = NummerNaPrefix(code, cOnbekend);
            // The marker must not be negated: -99 would slip past the test below and be reported
            // as a missing label instead of an unknown code.
            tag = n == cOnbekend ? cOnbekend : -n;
        }
        if (tag == cOnbekend)
            Qumoutils::RaiseClientError(Sysutils::Format(S("Ongekende label parameter \"%s\" gekregen."), {code}));
        QLabel* label = LabelVoorTag(labels, tag);
        // RaiseClientError has to leave by an exception here, since `label` is used right after
        // it.
        if (label == nullptr)
            Qumoutils::RaiseClientError(
                Sysutils::Format(S("Interne fout, kan label voor parameter \"%s\" niet vinden."), {code}));
        label->setText(Omschrijving(captions));
    }
}

// Compares as text, so number 1 finds the code "1" but not "01". The first matching row wins.
QString CaptionVoorNummer(TDataSet& captions, int nummer)
{
    if (!captions.Active())
        captions.Open();
    const QString code = QString::number(nummer);
    for (captions.First(); !captions.Eof(); captions.Next())
        if (Code(captions) == code)
            return Omschrijving(captions);
    Qumoutils::RaiseClientError(Sysutils::Format(S("Interne fout: geen caption voor %d"), {nummer}));
    return QString();
}

// Each widget scans the table anew from its first row. A number without a row stops the pass, and
// widgets with lower numbers then already have their new caption. A widget that is neither label
// nor button keeps its text, but its number still needs a row.
void PasGenummerdeCaptionsToe(TDataSet& captions, const QMap<int, QWidget*>& widgets)
{
    for (auto it = widgets.constBegin(); it != widgets.constEnd(); ++it) {
        const QString caption = CaptionVoorNummer(captions, it.key());
        if (auto* label = qobject_cast<QLabel*>(it.value()))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(it.value()))
            button->setText(caption);
    }
}

} // namespace Vrijveldcaptions
