#pragma once
// The answers of the Graph client: every call fills a response that the
// caller made beforehand, chosen by the kind of answer expected: one object
// (TMsGraphBaseObjectResponse), a list read page by page
// (TMsGraphListResponse), or no content (TMsGraphBaseResponse).

#include "cloudapi_export.h"
#include "Graph.Directoryobject.h"
#include "Graph.Types.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class TStringList;

class CLOUDAPI_EXPORT TMsGraphBaseResponse : public TPersistent
{
    QUMO_CLASS(TMsGraphBaseResponse)
public:
    TMsGraphBaseResponse();
    ~TMsGraphBaseResponse() override;

    int StatusCode() const { return FStatusCode; }
    void SetStatusCode(int value) { FStatusCode = value; }
    // Made empty on first read; owned.
    TGraphError* Error();
    // Takes ownership and frees the error it replaces.
    void SetError(TGraphError* value);
    // The answer's headers, one name=value line each; nullptr before
    // SetHeaders.
    const TStringList* Headers() const { return FHeaders.get(); }
    // The JSON text of a successful answer.
    const QString& JsonReponse() const { return FJsonResponse; }
    void SetJsonReponse(const QString& value) { FJsonResponse = value; }

    // Keeps a copy of the headers.
    virtual void SetHeaders(const TStringList& headers);
    // Reads a successful answer; nothing here.
    virtual void ParseResponse(const QJsonObject& json);

    // Status 200 to 299.
    bool ResponseSucces() const { return FStatusCode >= 200 && FStatusCode <= 299; }
    // The id in the "Content-Location" header of the form teams('X'); ""
    // when there are no headers or the value has no "('".
    QString GetIDFromLocationHeader() const;

private:
    int FStatusCode = 0;
    std::unique_ptr<TGraphError> FError;
    std::unique_ptr<TStringList> FHeaders;
    QString FJsonResponse;
};

// One object. Reading never raises: an answer that does not fit the class
// leaves Data nullptr.
class CLOUDAPI_EXPORT TMsGraphBaseObjectResponse : public TMsGraphBaseResponse
{
    QUMO_CLASS(TMsGraphBaseObjectResponse)
public:
    TMsGraphBaseObjectResponse();
    ~TMsGraphBaseObjectResponse() override;

    TGraphObject* Data() const { return FData.get(); }
    // Takes ownership and frees the object it replaces.
    void SetData(TGraphObject* value);

    virtual const TClassInfo& ObjectClass() const = 0;
    void ParseResponse(const QJsonObject& json) override;

private:
    std::unique_ptr<TGraphObject> FData;
};

// A list read page by page: each page's items are appended to what the
// list holds, and the page's next link is kept for the client's paging.
class CLOUDAPI_EXPORT TMsGraphListResponse : public TMsGraphBaseResponse
{
    QUMO_CLASS(TMsGraphListResponse)
public:
    TMsGraphListResponse();
    ~TMsGraphListResponse() override;

    const QString& oDataContext() const { return FOdataContext; }
    void SetoDataContext(const QString& value) { FOdataContext = value; }
    const QString& oDataNextLink() const { return FOdataNextLink; }
    void SetoDataNextLink(const QString& value) { FOdataNextLink = value; }
    int oDataCount() const { return FOdataCount; }
    void SetoDataCount(int value) { FOdataCount = value; }

    // The items kept, in order; the response owns them.
    int Count() const { return fList.Count(); }
    TGraphObject* Items(int index) const { return static_cast<TGraphObject*>(fList.Items(index)); }
    const TCollection& ObjectList() const { return fList; }

    // The class of the items made from "value"; none here.
    virtual const TClassInfo* ListObjectClass() const;
    // Offers an item; true when the response kept it (and owns it now),
    // false when it refused it (the caller still owns it).
    virtual bool AddToList(TGraphObject* item) = 0;
    void ParseResponse(const QJsonObject& json) override;

    // The items as a JSON array.
    QString ListToJsonString() const;

protected:
    // Appends an item the response takes.
    void Keep(TGraphObject* item);

private:
    QString FOdataContext;
    QString FOdataNextLink;
    int FOdataCount = 0;
    TCollection fList;
};

namespace Graph::Response {

// A list that keeps only items of class T.
template <class T>
class TTypedListResponse : public TMsGraphListResponse
{
public:
    const TClassInfo* ListObjectClass() const override { return &T::StaticClassInfo(); }
    bool AddToList(TGraphObject* item) override
    {
        if (!item || !item->InheritsFrom<T>())
            return false;
        Keep(item);
        return true;
    }
    QList<T*> GetList() const
    {
        QList<T*> result;
        for (int i = 0; i < Count(); ++i)
            result << static_cast<T*>(Items(i));
        return result;
    }
    QList<T*> List() const { return GetList(); }
};

// One object of class T.
template <class T>
class TTypedObjectResponse : public TMsGraphBaseObjectResponse
{
public:
    const TClassInfo& ObjectClass() const override { return T::StaticClassInfo(); }
    // nullptr when there is none or it is of another class.
    T* GetData() const { return dynamic_cast<T*>(Data()); }
};

} // namespace Graph::Response

// A list of entities, of which mostly the ids are read.
class CLOUDAPI_EXPORT TMsGraphListIdsResponse : public Graph::Response::TTypedListResponse<TEntity>
{
    QUMO_CLASS(TMsGraphListIdsResponse)
public:
    TMsGraphListIdsResponse();
    ~TMsGraphListIdsResponse() override;
};
