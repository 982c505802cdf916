#pragma once
// Channels of a team and the list a team holds.

#include "cloudapi_export.h"
#include "Graph.Directoryobject.h"

#include <QDateTime>

class CLOUDAPI_EXPORT TBaseChannel : public TDirectoryObject
{
    QUMO_CLASS(TBaseChannel)
public:
    TBaseChannel();
    ~TBaseChannel() override;

    const QDateTime& createdDateTime() const { return FcreatedDateTime; }
    void SetcreatedDateTime(const QDateTime& value) { FcreatedDateTime = value; }
    const QString& description() const { return Fdescription; }
    void Setdescription(const QString& value) { Fdescription = value; }
    const QString& displayName() const { return FdisplayName; }
    void SetdisplayName(const QString& value) { FdisplayName = value; }
    const QString& email() const { return Femail; }
    void Setemail(const QString& value) { Femail = value; }
    bool isFavoriteByDefault() const { return FisFavoriteByDefault; }
    void SetisFavoriteByDefault(bool value) { FisFavoriteByDefault = value; }
    const QString& webUrl() const { return FwebUrl; }
    void SetwebUrl(const QString& value) { FwebUrl = value; }

private:
    QDateTime FcreatedDateTime;
    QString Fdescription;
    QString FdisplayName;
    QString Femail;
    bool FisFavoriteByDefault = false;
    QString FwebUrl;
};

class CLOUDAPI_EXPORT TChannel : public TBaseChannel
{
    QUMO_CLASS(TChannel)
public:
    TChannel();
    ~TChannel() override;
};

// An owning list of channels.
class CLOUDAPI_EXPORT TChannelList : public TCollectionOf<TChannel>
{
public:
    TChannelList();
    ~TChannelList() override;

    // The first channel of that display name (ignoring case); nullptr when
    // there is none.
    TChannel* FindChannel(const QString& aDisplayname) const;
    // That channel, or a new one of that display name appended to the list.
    TChannel* AddChannel(const QString& aDisplayname);
};
