#pragma once
// The base of the taxonomy model: the in-memory form of the code-table files
// that the department publishes for adult education and for KBI. A root
// (TTaxonomie) holds one list per code table; lists own their items; items
// own their keys, code children and sub-lists; a child knows its parent
// without owning it.
//
// The model is also the XML vocabulary of those files: every class has a
// node name (its class name without the leading "T" unless its description
// says otherwise) and describes its published properties to the framework's
// reflection (rtl/Classes.h), so the XML reader finds the property that an
// element names and its kind:
//
//   date                  TPropKind::DateTime (QDate in the C++ interface)
//   TTaxonomieBool        TPropKind::Enumeration with the names "False", "True"
//   integer, floating     TPropKind::Integer, TPropKind::Float
//   text                  TPropKind::String
//   child object / list   TPropKind::Object, ValueClass tells which
//
// Ownership: a setter of an object property frees the object that it
// replaces; child objects are absent (nullptr) until set, sub-lists and the
// lists of a root are made empty when they are first read.
//
// Everything lives in namespace Taxonomie: several class names of the
// vocabulary (TAdres, TTarief, TModule) are used by other models of this
// library as well.

#include "schoolcore_export.h"

#include "classes/Classes.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Taxonomie {

// The yes/no of the taxonomy files; the reader turns "j" (any case) into True.
enum class TTaxonomieBool { False, True };

class TTaxonomieObject;
class TTaxonomieChildObject;
class TTaxonomieList;
class TTaxonomieParentedList;

// Class types of the model: the reflection description of the class.
using TTaxonomieObjectClass = const TClassInfo*;
using TTaxonomieChildObjectClass = const TClassInfo*;

// The XML node name of a model class (without regard to whether an object
// of it exists).
SCHOOLCORE_EXPORT QString NodeName(const TClassInfo& AClass);
// Gives a class a node name other than its class name without "T"; used by
// the class descriptions.
SCHOOLCORE_EXPORT void SetNodeName(const TClassInfo& AClass, const QString& ANodeName);
// The enumeration names under which TTaxonomieBool properties are described.
SCHOOLCORE_EXPORT bool IsTaxonomieBoolProperty(const TPropInfo& AProp);

// Creates an object of a model class; a child object gets its parent.
// Raises EQumoError when the class is abstract or no model class.
SCHOOLCORE_EXPORT TTaxonomieObject* CreateObject(const TClassInfo& AClass);
SCHOOLCORE_EXPORT TTaxonomieChildObject* CreateChild(const TClassInfo& AClass, TTaxonomieObject* AParent);

// ---------------------------------------------------------------------------
// Property declarations inside a class body. Each gives Name() and
// SetName(value) and the field FName.

#define TAX_PROP_STR(Name)                                                                                            \
public:                                                                                                               \
    const QString& Name() const { return F##Name; }                                                                   \
    void Set##Name(const QString& value) { F##Name = value; }                                                         \
                                                                                                                      \
private:                                                                                                              \
    QString F##Name;

#define TAX_PROP_DATE(Name)                                                                                           \
public:                                                                                                               \
    QDate Name() const { return F##Name; }                                                                            \
    void Set##Name(const QDate& value) { F##Name = value; }                                                           \
                                                                                                                      \
private:                                                                                                              \
    QDate F##Name;

#define TAX_PROP_BOOL(Name)                                                                                           \
public:                                                                                                               \
    ::Taxonomie::TTaxonomieBool Name() const { return F##Name; }                                                      \
    void Set##Name(::Taxonomie::TTaxonomieBool value) { F##Name = value; }                                            \
                                                                                                                      \
private:                                                                                                              \
    ::Taxonomie::TTaxonomieBool F##Name = ::Taxonomie::TTaxonomieBool::False;

#define TAX_PROP_INT(Name)                                                                                            \
public:                                                                                                               \
    int Name() const { return F##Name; }                                                                              \
    void Set##Name(int value) { F##Name = value; }                                                                    \
                                                                                                                      \
private:                                                                                                              \
    int F##Name = 0;

#define TAX_PROP_REAL(Name)                                                                                           \
public:                                                                                                               \
    double Name() const { return F##Name; }                                                                           \
    void Set##Name(double value) { F##Name = value; }                                                                 \
                                                                                                                      \
private:                                                                                                              \
    double F##Name = 0;

// An owned child object, absent until set; the setter takes ownership and
// frees the object that it replaces.
#define TAX_PROP_CHILD(Cls, Name)                                                                                     \
public:                                                                                                               \
    Cls* Name() const { return F##Name.get(); }                                                                       \
    void Set##Name(Cls* value)                                                                                        \
    {                                                                                                                 \
        if (value != F##Name.get())                                                                                   \
            F##Name.reset(value);                                                                                     \
    }                                                                                                                 \
                                                                                                                      \
private:                                                                                                              \
    std::unique_ptr<Cls> F##Name;

// An owned sub-list, made empty (with this object as parent) on first read.
#define TAX_PROP_LIST(Cls, Name)                                                                                      \
public:                                                                                                               \
    Cls* Name() const                                                                                                 \
    {                                                                                                                 \
        if (!F##Name) {                                                                                               \
            F##Name = std::make_unique<Cls>();                                                                        \
            F##Name->SetParent(const_cast<::Taxonomie::TTaxonomieObject*>(                                            \
                static_cast<const ::Taxonomie::TTaxonomieObject*>(this)));                                            \
        }                                                                                                             \
        return F##Name.get();                                                                                         \
    }                                                                                                                 \
    void Set##Name(Cls* value)                                                                                        \
    {                                                                                                                 \
        if (value != F##Name.get())                                                                                   \
            F##Name.reset(value);                                                                                     \
    }                                                                                                                 \
                                                                                                                      \
private:                                                                                                              \
    mutable std::unique_ptr<Cls> F##Name;

// A list of a root, made empty on first read and owned by the root.
#define TAX_ROOT_LIST(Cls, Name)                                                                                      \
public:                                                                                                               \
    Cls* Name() const { return static_cast<Cls*>(ListOf(Cls::StaticClassInfo())); }

// ---------------------------------------------------------------------------
// Base classes

// Base of all model objects.
class SCHOOLCORE_EXPORT TTaxonomieObject : public TPersistent
{
    QUMO_CLASS(TTaxonomieObject)
public:
    TTaxonomieObject() = default;
    ~TTaxonomieObject() override;

    // The XML node name of the object's class.
    virtual QString StartStopNodeName() const;
    // The object's "HistorischeGegevens" when it has such a sub-list, else
    // nullptr.
    TTaxonomieParentedList* HistoryList() const;
};

// An object that hangs under another one (not owned by it through Parent).
class SCHOOLCORE_EXPORT TTaxonomieChildObject : public TTaxonomieObject
{
    QUMO_CLASS(TTaxonomieChildObject)
public:
    TTaxonomieChildObject() = default;
    ~TTaxonomieChildObject() override;

    TTaxonomieObject* Parent() const { return FParent; }
    void SetParent(TTaxonomieObject* AParent) { FParent = AParent; }

private:
    TTaxonomieObject* FParent = nullptr;
};

// A list of a root; owns its items.
class SCHOOLCORE_EXPORT TTaxonomieList : public TTaxonomieObject
{
    QUMO_CLASS(TTaxonomieList)
public:
    TTaxonomieList();
    ~TTaxonomieList() override;

    // The class of the items.
    virtual TTaxonomieObjectClass ObjectClass() const = 0;
    int Count() const { return int(FList.size()); }
    // Raises EListError outside 0..Count-1.
    TTaxonomieObject* GetItem(int Index) const;
    // Appends the item and takes ownership.
    void Add(TTaxonomieObject* AItem);
    const std::vector<std::unique_ptr<TTaxonomieObject>>& List() const { return FList; }

protected:
    std::vector<std::unique_ptr<TTaxonomieObject>> FList;
};

// A list that hangs under an object (history versions, code lists of an
// item); owns its items, which have the list as parent.
class SCHOOLCORE_EXPORT TTaxonomieParentedList : public TTaxonomieChildObject
{
    QUMO_CLASS(TTaxonomieParentedList)
public:
    TTaxonomieParentedList();
    ~TTaxonomieParentedList() override;

    virtual TTaxonomieChildObjectClass ObjectClass() const = 0;
    // True for a list whose items stand in the file as repeated elements
    // that carry the list's own name, without a surrounding list element.
    virtual bool ItemsWithoutWrapper() const { return false; }

    int Count() const { return int(FList.size()); }
    // Raises EListError outside 0..Count-1.
    TTaxonomieChildObject* GetItem(int Index) const;
    // Appends the item, takes ownership and makes the list its parent.
    void Add(TTaxonomieChildObject* AItem);
    const std::vector<std::unique_ptr<TTaxonomieChildObject>>& List() const { return FList; }
    // Stable sort; the comparer answers <0, 0 or >0 as the list's order asks.
    void Sort(const std::function<int(const TTaxonomieChildObject*, const TTaxonomieChildObject*)>& ACompare);

protected:
    std::vector<std::unique_ptr<TTaxonomieChildObject>> FList;
};

// Typed access to a list of a root whose items are I.
template <class I>
class TTaxonomieListOf : public TTaxonomieList
{
public:
    TTaxonomieObjectClass ObjectClass() const override { return &I::StaticClassInfo(); }
    I* GetItem(int Index) const { return static_cast<I*>(TTaxonomieList::GetItem(Index)); }
};

// Typed access to a sub-list whose items are I.
template <class I>
class TTaxonomieParentedListOf : public TTaxonomieParentedList
{
public:
    TTaxonomieChildObjectClass ObjectClass() const override { return &I::StaticClassInfo(); }
    I* GetItem(int Index) const { return static_cast<I*>(TTaxonomieParentedList::GetItem(Index)); }
};

// The key of an item; the importers remember the database id of an item
// under SleutelString.
class SCHOOLCORE_EXPORT TSleutel : public TTaxonomieChildObject
{
    QUMO_CLASS(TSleutel)
public:
    ~TSleutel() override;
    virtual QString SleutelString() const = 0;
};

// A reference by code to an item of another list.
class SCHOOLCORE_EXPORT TCodeChild : public TTaxonomieChildObject
{
    QUMO_CLASS(TCodeChild)
    TAX_PROP_STR(Code)
public:
    ~TCodeChild() override;
};

class SCHOOLCORE_EXPORT TNisCodeChild : public TTaxonomieChildObject
{
    QUMO_CLASS(TNisCodeChild)
    TAX_PROP_STR(NisCode)
public:
    ~TNisCodeChild() override;
};

// ---------------------------------------------------------------------------
// Key classes

class SCHOOLCORE_EXPORT TCodeSleutel : public TSleutel
{
    QUMO_CLASS(TCodeSleutel)
    TAX_PROP_STR(Code)
public:
    ~TCodeSleutel() override;
    QString SleutelString() const override;
};

class SCHOOLCORE_EXPORT TIdentificatorSleutel : public TSleutel
{
    QUMO_CLASS(TIdentificatorSleutel)
    TAX_PROP_STR(Identificator)
public:
    ~TIdentificatorSleutel() override;
    QString SleutelString() const override;
};

class SCHOOLCORE_EXPORT TCentrumSleutel : public TSleutel
{
    QUMO_CLASS(TCentrumSleutel)
    TAX_PROP_STR(InstellingsNummer)
public:
    ~TCentrumSleutel() override;
    QString SleutelString() const override;
};

class SCHOOLCORE_EXPORT TNisCodeSleutel : public TSleutel
{
    QUMO_CLASS(TNisCodeSleutel)
    TAX_PROP_STR(NisCode)
public:
    ~TNisCodeSleutel() override;
    QString SleutelString() const override;
};

// The country of a foreign postal code (node "Land").
class SCHOOLCORE_EXPORT TLandCode : public TTaxonomieChildObject
{
    QUMO_CLASS(TLandCode)
    TAX_PROP_STR(code)
public:
    ~TLandCode() override;
};

class SCHOOLCORE_EXPORT TBuitenlandsePostcodeSleutel : public TSleutel
{
    QUMO_CLASS(TBuitenlandsePostcodeSleutel)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_CHILD(TLandCode, Land)
    TAX_PROP_STR(Postcode)
public:
    ~TBuitenlandsePostcodeSleutel() override;
    // Post code, land code and start date as day, month and four-digit year.
    QString SleutelString() const override;
};

// The place of establishment of a place of instruction (node "VestigingsPlaats").
class SCHOOLCORE_EXPORT TVestigingsplaatsCode : public TCodeChild
{
    QUMO_CLASS(TVestigingsplaatsCode)
public:
    ~TVestigingsplaatsCode() override;
};

class SCHOOLCORE_EXPORT TLesplaatsSleutel : public TCodeSleutel
{
    QUMO_CLASS(TLesplaatsSleutel)
    TAX_PROP_CHILD(TVestigingsplaatsCode, VestigingsPlaats)
public:
    ~TLesplaatsSleutel() override;
    QString SleutelString() const override;
};

// ---------------------------------------------------------------------------
// Dated code items

class SCHOOLCORE_EXPORT TCodeSleutel_AanvangsDatumEindDatum : public TTaxonomieChildObject
{
    QUMO_CLASS(TCodeSleutel_AanvangsDatumEindDatum)
    TAX_PROP_CHILD(TCodeSleutel, Sleutel)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
public:
    ~TCodeSleutel_AanvangsDatumEindDatum() override;
};

class SCHOOLCORE_EXPORT TCodeSleutel_AanvangsDatumNaam : public TCodeSleutel_AanvangsDatumEindDatum
{
    QUMO_CLASS(TCodeSleutel_AanvangsDatumNaam)
    TAX_PROP_STR(Naam)
public:
    ~TCodeSleutel_AanvangsDatumNaam() override;
};

class SCHOOLCORE_EXPORT TCodeSleutel_AanvangsDatumOmschrijving : public TCodeSleutel_AanvangsDatumEindDatum
{
    QUMO_CLASS(TCodeSleutel_AanvangsDatumOmschrijving)
    TAX_PROP_STR(Omschrijving)
public:
    ~TCodeSleutel_AanvangsDatumOmschrijving() override;
};

// ---------------------------------------------------------------------------
// Roots

// A taxonomy: one list per code table. Lists are made on first read and
// owned by the root.
class SCHOOLCORE_EXPORT TTaxonomie : public TPersistent
{
    QUMO_CLASS(TTaxonomie)
public:
    TTaxonomie();
    ~TTaxonomie() override;

    // The list whose node name equals AListNodeName without regard to case
    // (made when it did not exist yet); nullptr, and nothing made, when no
    // list of the root has that name.
    virtual TTaxonomieList* GetList(const QString& AListNodeName);
    // Frees every list; the root is left without lists.
    void Clear();
    // How many lists exist now (for callers that must not create any).
    int ExistingListCount() const { return int(FLists.size()); }

protected:
    // The list of that class, made on first use.
    TTaxonomieList* ListOf(const TClassInfo& AListClass) const;

private:
    mutable std::map<const TClassInfo*, std::unique_ptr<TTaxonomieList>> FLists;
};

using TTaxonomieClass = const TClassInfo*;

} // namespace Taxonomie
