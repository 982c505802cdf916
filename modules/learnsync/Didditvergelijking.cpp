/*
 * Reads the platform's JSON answer into plain items and works out which ids exist on one side
 * only. LeesDiddit picks the model class and the id field by kind, and the shared reader Lees
 * skips deleted items and lets a callback fill or refuse the rest. Vergelijk then takes those
 * items with the school's ids; it knows nothing of kinds or JSON.
 */
#include "Didditvergelijking.h"

#include "Didditregels.h"
#include "exchange/platforms/Diddit.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace Didditvergelijking {

namespace {

// Returns -1 for text that is not a whole number, the same value a new TDidditItem starts with; "
// 42 " gives 42.
qint64 AlsGetal(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

// The callback has two tasks: it fills the item and its result decides whether the item is kept.
template <class TList, class Fn>
QList<TDidditItem> Lees(const QString& json, Fn item)
{
    TList lijst;
    lijst.SetJSONString(json);
    QList<TDidditItem> items;
    for (int i = 0; i < lijst.GetCount(); ++i) {
        auto* object = lijst.GetItem(i);
        if (object == nullptr || object->deleted())
            continue;
        TDidditItem gelezen;
        if (item(*object, gelezen))
            items.append(gelezen);
    }
    return items;
}

// The null test must come first, since an item may lack its institute; such an item counts as not
// belonging here.
template <class T>
bool VanInstelling(const T& object, int instellingsnummer, int schooljaar)
{
    return object.institute() != nullptr && object.institute()->institute_code() == instellingsnummer
           && object.year() == schooljaar;
}

} // namespace

QList<TDidditItem> LeesDiddit(int soort, const QString& json, int instellingsnummer, int schooljaar)
{
    // Called only for its error on an unknown kind. It leaves 3 as the one value that can reach
    // the default branch.
    Didditregels::Soort(soort);
    switch (soort) {
    case 0:
        return Lees<TPupils>(json, [](const Tpupil& p, TDidditItem& item) {
            // Pupils and staff get no text and are not filtered by institution or school year,
            // unlike the groups below.
            item.ID = p.pupil_code() ? AlsGetal(p.pupil_code()->sms_code()) : -1;
            return true;
        });
    case 1:
        return Lees<Tteachers>(json, [](const Tteacher& t, TDidditItem& item) {
            item.ID = t.teacher_code() ? AlsGetal(t.teacher_code()->sms_code()) : -1;
            return true;
        });
    case 2:
        return Lees<Tclass_groups>(json, [&](const Tclass_group& g, TDidditItem& item) {
            item.ID = AlsGetal(g.class_group_code());
            item.Tekst = g.name();
            return VanInstelling(g, instellingsnummer, schooljaar);
        });
    default:
        return Lees<TStudy_groups>(json, [&](const TStudy_group& g, TDidditItem& item) {
            item.ID = AlsGetal(g.study_group_code());
            item.Tekst = g.study_group_code();
            return VanInstelling(g, instellingsnummer, schooljaar);
        });
    }
}

TVerschillen Vergelijk(QList<qint64> inQumo, QList<TDidditItem> inDiddit)
{
    // The results are filled by walking these lists, so sorting here is what makes them sorted.
    // For example, {3, 1, 2} against ids {4, 2} leaves {1, 3} in InQumo and {4} in InDiddit.
    std::sort(inQumo.begin(), inQumo.end());
    std::stable_sort(inDiddit.begin(), inDiddit.end(),
                     [](const TDidditItem& a, const TDidditItem& b) { return a.ID < b.ID; });
    QSet<qint64> qumo(inQumo.begin(), inQumo.end());
    QSet<qint64> diddit;
    for (const TDidditItem& item : inDiddit)
        diddit.insert(item.ID);
    TVerschillen verschillen;
    for (qint64 id : inQumo)
        if (!diddit.contains(id))
            verschillen.InQumo.append(id);
    for (const TDidditItem& item : inDiddit)
        if (!qumo.contains(item.ID))
            verschillen.InDiddit.append(item);
    return verschillen;
}

} // namespace Didditvergelijking
