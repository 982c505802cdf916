#pragma once
// The objects of the Diddit learning platform's JSON interface.
//
// One class per kind of platform object (pupils, teachers, class groups,
// study groups, institutes, ...) and a typed list per kind. Each object loads
// itself from the platform's JSON and writes itself back:
//
//     TPupils pupils;
//     pupils.SetJSONString(jobResultText);          // a JSON array of pupils
//     for (int i = 0; i < pupils.GetCount(); ++i)
//         if (!pupils.GetItem(i)->deleted()) ...
//     QString body = pupil.GetJSONString();         // what a request sends
//
// Reading walks the pairs of a JSON object in document order and compares
// keys in lower case, so "GENDER" is read as "gender"; keys a class does not
// know are skipped. Only "uid" and "is_active", which every object carries,
// are looked up with their exact spelling (a class group reads "uid" again in
// any spelling). A JSON null leaves an object as it was and empties a list.
// Writing keeps each class's key order: the platform's answers are compared
// with what was sent, and people read these texts in the communication log.
//
// Each class publishes its fields once, in the framework's class description
// (Classes.h): one property per JSON key, in the order they are written, with
// its JSON description (Jsonmapper.h) where a key is only read or only
// written. One walk over those descriptions reads and writes every class by
// the platform's rules: texts and numbers converted leniently the way the
// platform sends them, dates as "YYYYMMDD" texts, sub-objects and lists
// through their own class, lists of UIDs as arrays of strings.
//
// Dates travel as "YYYYMMDD". A date of the model is a QDate whose null value
// is the runtime library's zero date, so an unset date is written as
// "18991230", as the platform has always received it.
//
// Ownership: every sub-object and list is created with its owner and freed
// with it; a setter of such a property frees the previous one and takes the
// new one. A list owns its items, except after Delete, which hands the item
// back to the caller.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// The model's own error: a bad date text, an object without a REST endpoint,
// JSON text that does not parse.
class SCHOOLCORE_EXPORT DidditException : public Exception
{
public:
    using Exception::Exception;
    ~DidditException() override;
};

// The JSON layer's error: a value of the wrong JSON kind for an object, an
// unknown key where the format allows none, a value that cannot be converted
// to the type of the field it fills.
class SCHOOLCORE_EXPORT EJSONException : public Exception
{
public:
    using Exception::Exception;
    ~EJSONException() override;
};

// One JSON value, with its object members kept in document order. The model
// reads and writes through it; outside the model it is only parsed and
// printed.
class SCHOOLCORE_EXPORT TJSONValue
{
public:
    enum class TKind { Null, Object, Array, String, Number, True, False };

    TJSONValue();
    ~TJSONValue();
    TJSONValue(const TJSONValue&) = delete;
    TJSONValue& operator=(const TJSONValue&) = delete;

    // Raises DidditException when the text is no JSON.
    static std::unique_ptr<TJSONValue> Parse(const QString& text);
    static std::unique_ptr<TJSONValue> NewObject();
    static std::unique_ptr<TJSONValue> NewArray();

    TKind Kind() const;
    // The name the platform's JSON classes have ("TJSONObject", "TJSONArray",
    // "TJSONString", "TJSONNumber", "TJSONTrue", "TJSONFalse", "TJSONNull");
    // error texts name values by it.
    QString ClassName() const;
    static QString ClassName(TKind kind);
    // Compact JSON text, UTF-8 characters written as they are.
    QString ToJSON() const;

    struct Data;
    Data& data() { return *d; }
    const Data& data() const { return *d; }

private:
    std::unique_ptr<Data> d;
};

enum class TGender { gMale, gFemale };

class TDidditObject;
// A class reference: makes a new, empty object of one Diddit class.
using TDidditObjectClass = std::unique_ptr<TDidditObject> (*)();

namespace Diddit {

// Index of the language in sGeslacht.
constexpr int cGeslachtNederlands = 0;
constexpr int cGeslachtWire = 1;
// "man", "vrouw" (Dutch) and "male", "female" (the platform's words).
SCHOOLCORE_EXPORT QString sGeslacht(int language, TGender gender);

// "YYYYMMDD"; a null date is the zero date, "18991230".
SCHOOLCORE_EXPORT QString DateToDiddit(const QDate& date);
// An empty text is no date (a null QDate). An 8-character text is year,
// month and day; a part that is no number or a day that does not exist
// raises EConvertError. Any other length raises DidditException
// "Geen correcte datum: <text>" when raiseOnError is set, else gives no date.
SCHOOLCORE_EXPORT QDate DidditToDate(const QString& text, bool raiseOnError);

// A new JSON array with one string per line of the list.
SCHOOLCORE_EXPORT std::unique_ptr<TJSONValue> StringlistToJSON(const TStringList& list);
// Empties the list and, when the value is an array, adds the text of each
// element (a string as it is, a number as written, true/false/null as those
// words, an object or array as an empty line).
SCHOOLCORE_EXPORT void JSONToStringlist(const TJSONValue& value, TStringList& list);

template <class T>
std::unique_ptr<TDidditObject> NewDidditObject()
{
    return std::make_unique<T>();
}

} // namespace Diddit

// Declares a field with its getter and setter: `name()` and `Setname(value)`.
#define QUMO_DIDDIT_FIELD(Type, Name)                                                                                  \
public:                                                                                                                \
    Type Name() const { return F##Name; }                                                                              \
    void Set##Name(const Type& value) { F##Name = value; }                                                             \
                                                                                                                       \
private:                                                                                                               \
    Type F##Name{};

// What a request to the platform needs of a kind of object.
struct TDidditSoort
{
    // The endpoint's name; none for an object without REST access.
    const char* Endpoint = nullptr;
    // The school's key, the school's UID in the path, the object's UID.
    bool SchoolKey = true;
    bool SchoolUID = true;
    bool NeedsUID = true;
    // Whether the platform can deactivate the object ("is_active").
    bool CanDelete = true;
};

// A list of UIDs, which the platform sends as an array of strings.
class SCHOOLCORE_EXPORT TDidditUIDs : public TPersistent
{
    QUMO_CLASS(TDidditUIDs)

public:
    ~TDidditUIDs() override;

    TStringList Lijst;
};

class SCHOOLCORE_EXPORT TDidditObject : public TPersistent
{
    QUMO_CLASS(TDidditObject)

public:
    TDidditObject();
    ~TDidditObject() override;

    // Makes the object (of T) and loads it from the value.
    template <class T>
    static std::unique_ptr<T> CreateFromJSON(const TJSONValue& aJSON)
    {
        auto result = std::make_unique<T>();
        result->LoadFromJSON(aJSON);
        return result;
    }

    // The platform's identifier of the object.
    QUMO_DIDDIT_FIELD(QString, UID)
    QUMO_DIDDIT_FIELD(bool, deleted)

public:
    // The object as JSON text; assigning loads the object from JSON text.
    QString AsJSONString() const { return GetJSONString(); }
    void SetAsJSONString(const QString& value) { SetJSONString(value); }
    QString GetJSONString() const;
    // A text that is no JSON raises DidditException and changes nothing.
    void SetJSONString(const QString& text);

    // The class name, as error texts show it, is the class description's.

    // --- the virtual operations, in the order the platform classes declare them
    // A new, empty JSON value that SaveToJSON fills (an object; lists: an array).
    virtual std::unique_ptr<TJSONValue> CreateJSONObject() const;
    // Whether the platform can deactivate the object ("is_active").
    virtual bool CanDelete() const;
    virtual TJSONValue::TKind ExpectedJSONClass() const;
    // The virtual constructor: a new, empty object of the same class.
    std::unique_ptr<TDidditObject> Create() const;
    // JSON null: nothing changes. A value of another kind than
    // ExpectedJSONClass raises EJSONException
    // "\"<class>\" : Cannot load from : \"<JSON class>\"" before anything is
    // changed.
    virtual void LoadFromJSON(const TJSONValue& aJSON);
    virtual void SaveToJSON(TJSONValue& aJSON) const;
    // What a request to the platform needs: the school's key, the school's
    // UID in the path, the object's UID, and the endpoint's name (an object
    // without one raises DidditException "Heeft geen REST toegang").
    virtual bool NeedSchoolKey() const;
    virtual bool NeedSchoolUID() const;
    virtual QString EndpointName() const;
    virtual bool GetNeedsUID() const;

protected:
    // The kind's facts for the operations above.
    virtual TDidditSoort Soort() const = 0;
    // A key of the object's JSON that the class reads its own way; false
    // leaves it to the published properties.
    virtual bool LoadBijzonder(const QString& key, const TJSONValue& value);
    // Reads the value into the property published under the key (in any
    // case); a key no property reads is skipped.
    void LoadEigenschap(const QString& key, const TJSONValue& value);
};

// An ordered list of Diddit objects that owns them.
class SCHOOLCORE_EXPORT TDidditArray : public TDidditObject
{
    QUMO_CLASS(TDidditArray)

public:
    TDidditArray();
    ~TDidditArray() override;

    std::unique_ptr<TJSONValue> CreateJSONObject() const override;
    TJSONValue::TKind ExpectedJSONClass() const override;
    // Empties the list, then adds one new item (of ItemClass) per element
    // when the value is an array. An element that fails to load raises; the
    // items before it stay.
    void LoadFromJSON(const TJSONValue& aJSON) override;
    void SaveToJSON(TJSONValue& aJSON) const override;
    // Those of the item class.
    bool NeedSchoolKey() const override;
    bool NeedSchoolUID() const override;
    QString EndpointName() const override;
    virtual TDidditObjectClass ItemClass() const = 0;

    // Takes the object over; answers its position (-1 for no object, which
    // is not added).
    int Add(std::unique_ptr<TDidditObject> aValue);
    // Take the item out of the list and hand it back unfreed; deleting an
    // object that is not in the list answers null.
    [[nodiscard]] std::unique_ptr<TDidditObject> Delete(TDidditObject* aValue);
    [[nodiscard]] std::unique_ptr<TDidditObject> Delete(int aIndex);
    // Frees every item and empties the list.
    void ClearList();
    TDidditObject* GetItem(int aindex) const;
    // Puts the object at the position and hands back the one that was there
    // (null when it is the same object): the list does not free it. A null
    // object leaves an empty place, which writing and the UID conversions skip.
    [[nodiscard]] std::unique_ptr<TDidditObject> SetItem(int aindex, std::unique_ptr<TDidditObject> Value);
    int GetCount() const { return static_cast<int>(FItems.size()); }
    int Count() const { return GetCount(); }

protected:
    // A list is deactivated as a whole; its requests are its items'.
    TDidditSoort Soort() const override;

private:
    void CheckIndex(int index) const;

    std::vector<std::unique_ptr<TDidditObject>> FItems;
};

// A list whose items are of one class T.
template <class T>
class TDidditArrayOf : public TDidditArray
{
public:
    TDidditObjectClass ItemClass() const override { return &Diddit::NewDidditObject<T>; }
    // Null when the item at the position is of another class (one added
    // through the untyped Add).
    T* GetItem(int aindex) const { return dynamic_cast<T*>(TDidditArray::GetItem(aindex)); }
    [[nodiscard]] std::unique_ptr<TDidditObject> SetItem(int aindex, std::unique_ptr<T> Value)
    {
        return TDidditArray::SetItem(aindex, std::move(Value));
    }
};

// Declares a list class of items T.
#define QUMO_DIDDIT_LIST(List, T)                                                                                      \
    class SCHOOLCORE_EXPORT List : public TDidditArrayOf<T>                                                            \
    {                                                                                                                  \
        QUMO_CLASS(List)                                                                                               \
                                                                                                                       \
    public:                                                                                                            \
        ~List() override;                                                                                              \
    };

// --- simple objects

class SCHOOLCORE_EXPORT Tmain_structure : public TDidditObject
{
    QUMO_CLASS(Tmain_structure)
    QUMO_DIDDIT_FIELD(QString, main_structure_code)
    QUMO_DIDDIT_FIELD(QString, name)

public:
    ~Tmain_structure() override;

protected:
    TDidditSoort Soort() const override;
};

class SCHOOLCORE_EXPORT Tmain_structures : public TDidditArray
{
    QUMO_CLASS(Tmain_structures)

public:
    ~Tmain_structures() override;
    TDidditObjectClass ItemClass() const override { return &Diddit::NewDidditObject<Tmain_structure>; }
    // The typed item access of this list.
    Tmain_structure* GetHS(int aindex) const;
    [[nodiscard]] std::unique_ptr<TDidditObject> SetHS(int aindex, std::unique_ptr<Tmain_structure> Value);
};

class SCHOOLCORE_EXPORT Teducational_network : public TDidditObject
{
    QUMO_CLASS(Teducational_network)
    QUMO_DIDDIT_FIELD(QString, educational_network_code)
    QUMO_DIDDIT_FIELD(QString, name)

public:
    ~Teducational_network() override;

protected:
    TDidditSoort Soort() const override;
};

QUMO_DIDDIT_LIST(Teducational_networks, Teducational_network)

// --- institutes, administrative groups, schools

class SCHOOLCORE_EXPORT Tinstitute : public TDidditObject
{
    QUMO_CLASS(Tinstitute)
    QUMO_DIDDIT_FIELD(int, institute_code)
    QUMO_DIDDIT_FIELD(QString, school_title)
    QUMO_DIDDIT_FIELD(QString, long_name)
    QUMO_DIDDIT_FIELD(QString, short_name)
    QUMO_DIDDIT_FIELD(int, niscode)
    QUMO_DIDDIT_FIELD(QString, street)
    QUMO_DIDDIT_FIELD(QString, number)
    QUMO_DIDDIT_FIELD(QString, bus)
    QUMO_DIDDIT_FIELD(QString, postal_code)
    QUMO_DIDDIT_FIELD(QString, town)
    QUMO_DIDDIT_FIELD(QString, city)
    QUMO_DIDDIT_FIELD(QString, country)
    QUMO_DIDDIT_FIELD(int, crab_code)
    QUMO_DIDDIT_FIELD(QString, phone)
    QUMO_DIDDIT_FIELD(QString, fax)
    QUMO_DIDDIT_FIELD(QString, email)
    QUMO_DIDDIT_FIELD(QString, website)
    QUMO_DIDDIT_FIELD(int, im_number)
    QUMO_DIDDIT_FIELD(QString, im_name)
    QUMO_DIDDIT_FIELD(int, school_community_number)
    QUMO_DIDDIT_FIELD(QString, admin_first_name)
    QUMO_DIDDIT_FIELD(QString, admin_last_name)
    QUMO_DIDDIT_FIELD(QDate, start_date)
    QUMO_DIDDIT_FIELD(QDate, end_date)

public:
    Tinstitute();
    ~Tinstitute() override;

    Tmain_structures* main_structures() const { return Fmain_structures.get(); }
    // A null value leaves a new, empty object in place (so too for the other
    // owned sub-objects).
    void setmain_structures(std::unique_ptr<Tmain_structures> value);
    Teducational_network* educational_network() const { return Feducational_network.get(); }
    void seteducational_network(std::unique_ptr<Teducational_network> value);

    // "street number", with " bus <bus>" when there is a box number.
    QString adres() const;
    // "postal_code town", with " (city)" when city differs from town.
    QString Gemeente() const;

protected:
    TDidditSoort Soort() const override;
    // "names" holds the three names; any other key in it raises
    // EJSONException.
    bool LoadBijzonder(const QString& key, const TJSONValue& value) override;

private:
    std::unique_ptr<Tmain_structures> Fmain_structures;
    std::unique_ptr<Teducational_network> Feducational_network;
};

QUMO_DIDDIT_LIST(Tinstitutes, Tinstitute)

class SCHOOLCORE_EXPORT Tadministrative_group : public TDidditObject
{
    QUMO_CLASS(Tadministrative_group)
    QUMO_DIDDIT_FIELD(int, year)
    QUMO_DIDDIT_FIELD(int, administrative_group_code)
    QUMO_DIDDIT_FIELD(QString, main_structure_code)
    QUMO_DIDDIT_FIELD(QString, long_name)
    QUMO_DIDDIT_FIELD(QString, short_name)
    QUMO_DIDDIT_FIELD(int, grade)
    QUMO_DIDDIT_FIELD(int, study_year)
    QUMO_DIDDIT_FIELD(int, natural_study_year)
    QUMO_DIDDIT_FIELD(QString, education_type)
    QUMO_DIDDIT_FIELD(int, education_direction_code)
    QUMO_DIDDIT_FIELD(QString, education_direction_short_name)
    QUMO_DIDDIT_FIELD(QString, education_direction_long_name)

public:
    ~Tadministrative_group() override;

protected:
    TDidditSoort Soort() const override;
};

QUMO_DIDDIT_LIST(Tadministrative_groups, Tadministrative_group)

// A school as the platform describes it; every field is the text received.
// The client never sends a school, so writing one gives an empty object.
class SCHOOLCORE_EXPORT TSchool : public TDidditObject
{
    QUMO_CLASS(TSchool)
    QUMO_DIDDIT_FIELD(QString, name)
    QUMO_DIDDIT_FIELD(QString, street)
    QUMO_DIDDIT_FIELD(QString, house_number)
    QUMO_DIDDIT_FIELD(QString, bus)
    QUMO_DIDDIT_FIELD(QString, postal_code)
    QUMO_DIDDIT_FIELD(QString, city)
    QUMO_DIDDIT_FIELD(QString, country)
    QUMO_DIDDIT_FIELD(QString, website)
    QUMO_DIDDIT_FIELD(QString, admin_first_name)
    QUMO_DIDDIT_FIELD(QString, admin_last_name)
    QUMO_DIDDIT_FIELD(QString, admin_phone)
    QUMO_DIDDIT_FIELD(QString, admin_mobile)
    QUMO_DIDDIT_FIELD(QString, admin_email)
    QUMO_DIDDIT_FIELD(QString, created_at)
    QUMO_DIDDIT_FIELD(QString, updated_at)
    QUMO_DIDDIT_FIELD(QString, start_date)
    QUMO_DIDDIT_FIELD(QString, end_date)
    QUMO_DIDDIT_FIELD(QString, code)

public:
    TSchool();
    ~TSchool() override;
    // The platform manages schools itself: nothing is sent, not even
    // "is_active".
    void SaveToJSON(TJSONValue& aJSON) const override;

    Tinstitutes* institutes() const { return Finstitutes.get(); }
    Teducational_network* educational_network() const { return Feducational_network.get(); }
    void seteducational_network(std::unique_ptr<Teducational_network> value);

    // "street house_number", with " bus <bus>" when there is a box number.
    QString Adres() const;
    // "postal_code city".
    QString Gemeente() const;

protected:
    TDidditSoort Soort() const override;

private:
    std::unique_ptr<Tinstitutes> Finstitutes;
    std::unique_ptr<Teducational_network> Feducational_network;
};

// The school the request's key belongs to.
class SCHOOLCORE_EXPORT TCurrentSchool : public TSchool
{
    QUMO_CLASS(TCurrentSchool)

public:
    ~TCurrentSchool() override;

protected:
    TDidditSoort Soort() const override;
};

QUMO_DIDDIT_LIST(TSchools, TSchool)

// --- class groups

class SCHOOLCORE_EXPORT Tclass_group : public TDidditObject
{
    QUMO_CLASS(Tclass_group)
    // The first calendar year of the school year.
    QUMO_DIDDIT_FIELD(int, year)
    QUMO_DIDDIT_FIELD(QString, name)
    QUMO_DIDDIT_FIELD(int, natural_study_year)
    // The school database's record number of the class group, as text.
    QUMO_DIDDIT_FIELD(QString, class_group_code)
    QUMO_DIDDIT_FIELD(QString, class_suffix)

public:
    Tclass_group();
    ~Tclass_group() override;

    Tinstitute* institute() const { return Finstitute.get(); }
    void Setinstitute(std::unique_ptr<Tinstitute> value);
    Tadministrative_group* administrative_group() const { return Fadministrative_group.get(); }
    void Setadministrative_group(std::unique_ptr<Tadministrative_group> value);
    Tmain_structure* main_structure() const { return Fmain_structure.get(); }
    void Setmain_structure(std::unique_ptr<Tmain_structure> value);

protected:
    TDidditSoort Soort() const override;

private:
    std::unique_ptr<Tinstitute> Finstitute;
    std::unique_ptr<Tadministrative_group> Fadministrative_group;
    std::unique_ptr<Tmain_structure> Fmain_structure;
};

QUMO_DIDDIT_LIST(Tclass_groups, Tclass_group)

// --- pupils and teachers

// The code by which the platform knows a person of the school: the school
// database's record number (sms_code) under this program's provider code.
class SCHOOLCORE_EXPORT TDidditCode : public TDidditObject
{
    QUMO_CLASS(TDidditCode)
    // Always sent as "QUMO", whatever was read.
    QUMO_DIDDIT_FIELD(QString, sms_provider_code)
    QUMO_DIDDIT_FIELD(QString, sms_code)

public:
    TDidditCode();
    ~TDidditCode() override;

protected:
    TDidditSoort Soort() const override;
};

// A pupil's membership of a class group.
class SCHOOLCORE_EXPORT TPupilClassgroup : public TDidditObject
{
    QUMO_CLASS(TPupilClassgroup)
    QUMO_DIDDIT_FIELD(QDate, start_date)
    QUMO_DIDDIT_FIELD(int, class_number)
    QUMO_DIDDIT_FIELD(QDate, end_date)
    QUMO_DIDDIT_FIELD(int, registration_number)
    QUMO_DIDDIT_FIELD(QString, class_group_uid)

public:
    ~TPupilClassgroup() override;

protected:
    TDidditSoort Soort() const override;
};

QUMO_DIDDIT_LIST(TPupilClassgroups, TPupilClassgroup)

class SCHOOLCORE_EXPORT Tpupil : public TDidditObject
{
    QUMO_CLASS(Tpupil)
    QUMO_DIDDIT_FIELD(QString, email)
    QUMO_DIDDIT_FIELD(QString, first_name)
    QUMO_DIDDIT_FIELD(TGender, gender)
    QUMO_DIDDIT_FIELD(QString, ssn)
    QUMO_DIDDIT_FIELD(QDate, date_of_birth)
    QUMO_DIDDIT_FIELD(QString, last_name)

public:
    Tpupil();
    ~Tpupil() override;

    TPupilClassgroups* class_groups() const { return Fclass_groups.get(); }
    void Setclass_groups(std::unique_ptr<TPupilClassgroups> value);
    // The UIDs of the pupil's study groups, as received (never sent).
    const TStringList& study_groups() const { return Fstudy_groups.Lijst; }
    TDidditCode* pupil_code() const { return Fpupil_code.get(); }
    void Setpupil_code(std::unique_ptr<TDidditCode> value);

protected:
    TDidditSoort Soort() const override;

private:
    std::unique_ptr<TPupilClassgroups> Fclass_groups;
    TDidditUIDs Fstudy_groups;
    std::unique_ptr<TDidditCode> Fpupil_code;
};

QUMO_DIDDIT_LIST(TPupils, Tpupil)

class SCHOOLCORE_EXPORT Tteacher : public TDidditObject
{
    QUMO_CLASS(Tteacher)
    QUMO_DIDDIT_FIELD(QString, email)
    QUMO_DIDDIT_FIELD(QString, first_name)
    QUMO_DIDDIT_FIELD(TGender, gender)
    QUMO_DIDDIT_FIELD(QString, ssn)
    QUMO_DIDDIT_FIELD(QString, registration_number)
    QUMO_DIDDIT_FIELD(QDate, date_of_birth)
    QUMO_DIDDIT_FIELD(QString, last_name)

public:
    Tteacher();
    ~Tteacher() override;

    TStringList& class_group_uids() { return Fclass_group_uids.Lijst; }
    const TStringList& class_group_uids() const { return Fclass_group_uids.Lijst; }
    void Setclass_group_uids(const TStringList& value) { Fclass_group_uids.Lijst.Assign(value); }
    TStringList& study_groups() { return Fstudy_groups.Lijst; }
    const TStringList& study_groups() const { return Fstudy_groups.Lijst; }
    void Setstudy_groups(const TStringList& value) { Fstudy_groups.Lijst.Assign(value); }
    TDidditCode* teacher_code() const { return Fteacher_code.get(); }
    void Setteacher_code(std::unique_ptr<TDidditCode> value);

protected:
    TDidditSoort Soort() const override;

private:
    TDidditUIDs Fclass_group_uids;
    TDidditUIDs Fstudy_groups;
    std::unique_ptr<TDidditCode> Fteacher_code;
};

QUMO_DIDDIT_LIST(Tteachers, Tteacher)

// --- study groups

class SCHOOLCORE_EXPORT TStudy_group : public TDidditObject
{
    QUMO_CLASS(TStudy_group)
    QUMO_DIDDIT_FIELD(int, year)
    QUMO_DIDDIT_FIELD(QString, name)
    // The school database's record number of the study group, as text.
    QUMO_DIDDIT_FIELD(QString, study_group_code)

public:
    TStudy_group();
    ~TStudy_group() override;

    Tinstitute* institute() const { return Finstitute.get(); }
    void Setinstitute(std::unique_ptr<Tinstitute> value);
    // The members as received; a request sends their UIDs instead.
    TPupils* Pupils() const { return FPupils.get(); }
    Tteachers* Teachers() const { return FTeachers.get(); }
    TStringList& pupil_uids() { return Fpupil_uids.Lijst; }
    const TStringList& pupil_uids() const { return Fpupil_uids.Lijst; }
    void Setpupil_uids(const TStringList& value) { Fpupil_uids.Lijst.Assign(value); }
    TStringList& teacher_uids() { return Fteacher_uids.Lijst; }
    const TStringList& teacher_uids() const { return Fteacher_uids.Lijst; }
    void Setteacher_uids(const TStringList& value) { Fteacher_uids.Lijst.Assign(value); }

    // Replace pupil_uids (teacher_uids) by the UIDs of Pupils (Teachers), in
    // list order.
    void ConvertPupilsToUIDs();
    void ConvertTeachersToUIDs();

protected:
    TDidditSoort Soort() const override;

private:
    std::unique_ptr<Tinstitute> Finstitute;
    std::unique_ptr<TPupils> FPupils;
    TDidditUIDs Fpupil_uids;
    std::unique_ptr<Tteachers> FTeachers;
    TDidditUIDs Fteacher_uids;
};

QUMO_DIDDIT_LIST(TStudy_groups, TStudy_group)

#undef QUMO_DIDDIT_LIST
#undef QUMO_DIDDIT_FIELD
