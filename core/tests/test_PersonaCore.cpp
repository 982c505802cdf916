// The registry of checked staff-platform classes and the property-name check
// that a request class runs on its first construction.

#include "persona/PersonaBase.h"
#include "persona/PersonaCore.h"

#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <barrier>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A nested object made on first read, so that a check run is visible: the
// check reads every object property.
class TTelDetail : public TPersonaBase
{
    QUMO_CLASS(TTelDetail)
public:
    QString waarde;
};

QUMO_BEGIN_CLASS(TTelDetail, TPersonaBase)
    .String("waarde", &TTelDetail::waarde, &TTelDetail::waarde)
QUMO_END_CLASS

// A request whose object getter counts its calls. Each test uses its own
// class (the registry lives for the whole process).
template <int N>
class TTelVraag : public TPersonaVraag
{
public:
    // One counter per N, because each instantiation of the template has its own static member. It
    // is atomic because ThreadsConstructingANewClassAtOnceStayCorrect raises it from several
    // threads.
    static std::atomic<int> Reads;

    TTelVraag()
    {
        // The key has to be known before the check below looks for it. A function-local static
        // runs once per N, and other threads wait until it is done. N = 91 takes "Z" so that the
        // keys "a" and "A" of TDubbeleSleutelVraag clash with each other and not with the
        // inherited detail.
        static const bool described = Jsonmapper::Describe<TTelVraag<N>>().Name("detail", N == 91 ? "Z" : "A").Done();
        (void)described;
        // While this constructor runs, virtual calls resolve to this class and not to a derived
        // one. A derived request therefore repeats the call in its own constructor.
        CheckPropertyNamesOnce();
    }
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TTelDetail* detail()
    {
        // Counts calls, not creations, so a read that finds the object already present is counted
        // too.
        ++Reads;
        if (!FDetail)
            FDetail = std::make_unique<TTelDetail>();
        return FDetail.get();
    }
    const TClassInfo* AntwoordClass() const override { return nullptr; }
    THTTPMethod HttpMethod() const override { return THTTPMethod::mtGET; }
    QString api() const override { return QStringLiteral("proef"); }
    QString version() const override { return QStringLiteral("v1"); }
    QString Endpoint() const override { return QStringLiteral("tel"); }

private:
    std::unique_ptr<TTelDetail> FDetail;
};

template <int N>
std::atomic<int> TTelVraag<N>::Reads{0};

template <int N>
const TClassInfo& TTelVraag<N>::StaticClassInfo()
{
    // Built once per N. The name carries N, so TTelVraag<1> is known as "TTelVraag1" and each
    // instantiation has its own entry among the checked classes. The tests look the classes up by
    // these names.
    static const std::unique_ptr<TClassInfo> info = [] {
        auto built = TClassBuilder<TTelVraag<N>>(QStringLiteral("TTelVraag%1").arg(N), &TPersonaVraag::StaticClassInfo())
                         .template Object<TTelDetail>("detail", &TTelVraag<N>::detail)
                         .Build();
        return built;
    }();
    return *info;
}

// Runs during static initialisation, so the key of waarde is in place before a test constructs a
// request that holds a TTelDetail.
const bool detailKeys = Jsonmapper::Describe<TTelDetail>().Name("waarde", "A").Done();

// A request with a property without key.
class TZonderSleutelVraag : public TTelVraag<90>
{
    QUMO_CLASS(TZonderSleutelVraag)
public:
    // The base constructor has already run the check for TTelVraag<90>; this call covers the
    // derived class. The property zonder is deliberately left out of the key descriptions, which
    // is what MissingKeyFailsOnEveryConstructionUntilFixed relies on.
    TZonderSleutelVraag() { CheckPropertyNamesOnce(); }
    QString zonder;
};

QUMO_BEGIN_CLASS(TZonderSleutelVraag, TTelVraag<90>)
    .String("zonder", &TZonderSleutelVraag::zonder, &TZonderSleutelVraag::zonder)
QUMO_END_CLASS

// Keys "a" and "A" in one class (its inherited detail has "Z").
class TDubbeleSleutelVraag : public TTelVraag<91>
{
    QUMO_CLASS(TDubbeleSleutelVraag)
public:
    TDubbeleSleutelVraag() { CheckPropertyNamesOnce(); }
    QString een;
    QString twee;
};

// The order matters to the test: een is declared before twee, so the expected message names twee
// as the property that repeats a key.
QUMO_BEGIN_CLASS(TDubbeleSleutelVraag, TTelVraag<91>)
    .String("een", &TDubbeleSleutelVraag::een, &TDubbeleSleutelVraag::een)
    .String("twee", &TDubbeleSleutelVraag::twee, &TDubbeleSleutelVraag::twee)
QUMO_END_CLASS

// A nested object whose class lacks a key.
class TKaalDetail : public TPersonaBase
{
    QUMO_CLASS(TKaalDetail)
public:
    QString kaal;
};

QUMO_BEGIN_CLASS(TKaalDetail, TPersonaBase)
    .String("kaal", &TKaalDetail::kaal, &TKaalDetail::kaal)
QUMO_END_CLASS

class TGenesteFoutVraag : public TTelVraag<92>
{
    QUMO_CLASS(TGenesteFoutVraag)
public:
    TGenesteFoutVraag() { CheckPropertyNamesOnce(); }
    // Creates the object on first read, so the check finds a TKaalDetail to descend into instead
    // of null.
    TKaalDetail* kaal()
    {
        if (!FKaal)
            FKaal = std::make_unique<TKaalDetail>();
        return FKaal.get();
    }

private:
    std::unique_ptr<TKaalDetail> FKaal;
};

QUMO_BEGIN_CLASS(TGenesteFoutVraag, TTelVraag<92>)
    .Object<TKaalDetail>("kaal", &TGenesteFoutVraag::kaal)
QUMO_END_CLASS

const bool foutKeys = [] {
    Jsonmapper::Describe<TDubbeleSleutelVraag>().Name("een", "a").Name("twee", "A");
    // The outer property gets a key of its own, different from the inherited "A". The missing key
    // is then the one inside TKaalDetail.
    Jsonmapper::Describe<TGenesteFoutVraag>().Name("kaal", "B");
    // The value has no meaning; it lets a namespace-scope constant run the descriptions at
    // start-up.
    return true;
}();

// Returns the message of an EQumoError, or "(niets)" when f returns normally, so one comparison
// covers both the raising and the text. Other exception types are not caught and fail the test.
QString RaisedText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QStringLiteral("(niets)");
}

TEST(PersonaCore, RegistryIsCaseSensitiveAndIgnoresASecondAdd)
{
    EXPECT_GE(TPersonaCore::RegistryUseCount(), 1);
    EXPECT_FALSE(TPersonaCore::PropertiesChecked(QStringLiteral("TRegistryProef")));
    TPersonaCore::SetPropertiesChecked(QStringLiteral("TRegistryProef"));
    TPersonaCore::SetPropertiesChecked(QStringLiteral("TRegistryProef"));
    EXPECT_TRUE(TPersonaCore::PropertiesChecked(QStringLiteral("TRegistryProef")));
    EXPECT_FALSE(TPersonaCore::PropertiesChecked(QStringLiteral("tregistryproef")));
    // Counts equal entries, so 1 after two adds shows that the second one left no duplicate.
    EXPECT_EQ(TPersonaCore::CheckedClassNames().count(QStringLiteral("TRegistryProef")), 1);
    const QStringList names = TPersonaCore::CheckedClassNames();
    QStringList sorted = names;
    sorted.sort(Qt::CaseSensitive);
    EXPECT_EQ(names, sorted);
}

TEST(PersonaCore, AnotherUseKeepsTheRegistry)
{
    // The test compares with the count it finds here, because other users of the registry may
    // already be counted.
    const int uses = TPersonaCore::RegistryUseCount();
    TPersonaCore::SetPropertiesChecked(QStringLiteral("TBlijftStaan"));
    TPersonaCore::AddRegistryUse();
    EXPECT_EQ(TPersonaCore::RegistryUseCount(), uses + 1);
    // Balances the AddRegistryUse above. The count returns to its earlier value and not to zero,
    // so the name added before must still be there.
    TPersonaCore::ReleaseRegistryUse();
    EXPECT_EQ(TPersonaCore::RegistryUseCount(), uses);
    EXPECT_TRUE(TPersonaCore::PropertiesChecked(QStringLiteral("TBlijftStaan")));
}

TEST(PersonaCore, FirstConstructionChecksOnceSecondSkipsOtherClassChecks)
{
    EXPECT_FALSE(TPersonaCore::PropertiesChecked(QStringLiteral("TTelVraag1")));
    { TTelVraag<1> first; }
    EXPECT_EQ(TTelVraag<1>::Reads.load(), 1);
    EXPECT_TRUE(TPersonaCore::PropertiesChecked(QStringLiteral("TTelVraag1")));
    { TTelVraag<1> second; }
    // Still 1 after the second construction: the class was already recorded, so the getter was not
    // called again.
    EXPECT_EQ(TTelVraag<1>::Reads.load(), 1);

    { TTelVraag<2> other; }
    EXPECT_EQ(TTelVraag<2>::Reads.load(), 1);
    EXPECT_TRUE(TPersonaCore::PropertiesChecked(QStringLiteral("TTelVraag2")));
}

TEST(PersonaCore, MissingKeyFailsOnEveryConstructionUntilFixed)
{
    const QString expected =
        QStringLiteral("Interne fout: class TZonderSleutelVraag, property zonder heeft geen NeonPropertyAttribute.");
    EXPECT_EQ(RaisedText([] { TZonderSleutelVraag v; }), expected);
    // A failed check is not recorded, which is why the second construction below raises the same
    // text again.
    EXPECT_FALSE(TPersonaCore::PropertiesChecked(QStringLiteral("TZonderSleutelVraag")));
    EXPECT_EQ(RaisedText([] { TZonderSleutelVraag v; }), expected);
}

TEST(PersonaCore, KeysDifferingOnlyInCaseAreDuplicates)
{
    // The keys are "a" for een and "A" for twee. The message quotes the key of the later property
    // as it was written.
    EXPECT_EQ(RaisedText([] { TDubbeleSleutelVraag v; }),
              QStringLiteral("Interne fout: class TDubbeleSleutelVraag, property twee: NeonPropertyAttribute A komt reeds voor."));
}

TEST(PersonaCore, NestedObjectsAreCheckedUnderTheirOwnClass)
{
    // The message names TKaalDetail, the class that declares the property, and not the request
    // that holds the object.
    EXPECT_EQ(RaisedText([] { TGenesteFoutVraag v; }),
              QStringLiteral("Interne fout: class TKaalDetail, property kaal heeft geen NeonPropertyAttribute."));
}

TEST(PersonaCore, ThreadsConstructingANewClassAtOnceStayCorrect)
{
    constexpr int threads = 8;
    constexpr int rounds = 50;
    // Releases the eight threads together, so that their first constructions have a chance to
    // overlap.
    std::barrier start(threads);
    std::atomic<int> failures{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < rounds; ++i) {
                // An exception that leaves a thread function ends the process, so it is caught and
                // counted as a failure.
                try {
                    TTelVraag<3> v;
                    if (!v.PropertiesChecked())
                        ++failures;
                } catch (...) {
                    ++failures;
                }
            }
        });
    }
    // The threads hold references to start and failures, so they must have finished before the
    // results are read and the locals go away.
    for (auto& t : pool)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(TPersonaCore::CheckedClassNames().count(QStringLiteral("TTelVraag3")), 1);
    // Some threads may have run the check side by side, but never more than
    // one per thread, and later constructions skipped it.
    EXPECT_GE(TTelVraag<3>::Reads.load(), 1);
    // 8 threads with 50 rounds make 400 constructions, yet at most 8 reads are accepted.
    EXPECT_LE(TTelVraag<3>::Reads.load(), threads);
}

TEST(PersonaCore, ValidateNeedsAResultObject)
{
    TTelVraag<4> v;
    EXPECT_EQ(RaisedText([&v] { v.Validate(nullptr); }),
              QStringLiteral("Interne fout: TPersonaVraag.Validate heeft aCheckResult nodig"));
    // With a result object the call succeeds, and this request, which has no check attributes,
    // reports no errors.
    TQumoCheckVraagResult result;
    v.Validate(&result);
    EXPECT_FALSE(result.HasErrors());
}

TEST(PersonaCore, PublicRequestFieldsStayOutOfJson)
{
    TTelVraag<5> v;
    v.SetEndpointID(QStringLiteral("abc"));
    v.SetAutoGetNextPages(true);
    v.detail()->waarde = QStringLiteral("w");
    // The outer "A" is the key of detail and the inner one that of waarde. The same letter may
    // recur because keys need to be unique within one class only. The endpoint ID and the paging
    // flag set above must not appear.
    EXPECT_EQ(v.ToJsonString(false), QStringLiteral("{\"A\":{\"A\":\"w\"}}"));
    EXPECT_EQ(v.ToJsonString(true), QStringLiteral("{\"detail\":{\"waarde\":\"w\"}}"));
}

} // namespace
