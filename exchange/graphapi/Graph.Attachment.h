/*
 * Holds the data of an attachment in a general class and a file class that adds content, plus a
 * list type for the latter. The setters store what they are given and derive nothing from each
 * other, so a caller building an attachment fills in each value itself. The two overrides give the
 * file class its type text and context name.
 */
#pragma once
// Attachments of a mail message; file attachments carry the file's bytes.

#include "cloudapi_export.h"
#include "Graph.Directoryobject.h"

#include <QDateTime>

class CLOUDAPI_EXPORT TAttachment : public TEntity
{
    QUMO_CLASS(TAttachment)
public:
    TAttachment();
    ~TAttachment() override;

    const QString& name() const { return Fname; }
    void Setname(const QString& value) { Fname = value; }
    const QDateTime& lastModifiedDateTime() const { return FlastModifiedDateTime; }
    void SetlastModifiedDateTime(const QDateTime& value) { FlastModifiedDateTime = value; }
    bool isInline() const { return FisInline; }
    void SetisInline(bool value) { FisInline = value; }
    const QString& contentType() const { return FcontentType; }
    void SetcontentType(const QString& value) { FcontentType = value; }
    // The size of the attachment in bytes.
    int size() const { return Fsize; }
    // Independent of the content: setting contentBytes leaves this at its old value, 0 for a new
    // object.
    void Setsize(int value) { Fsize = value; }

private:
    QString Fname;
    // Starts as a null QDateTime, which is the value for an attachment whose date was never set.
    QDateTime FlastModifiedDateTime;
    bool FisInline = false;
    QString FcontentType;
    int Fsize = 0;
};

class CLOUDAPI_EXPORT TFileAttachment : public TAttachment
{
    QUMO_CLASS(TFileAttachment)
public:
    TFileAttachment();
    ~TFileAttachment() override;

    // The file's bytes in base64.
    const QString& contentBytes() const { return FcontentBytes; }
    // Expects text that is already encoded, as no conversion happens here: a file holding the
    // three bytes "abc" is passed as "YWJj".
    void SetcontentBytes(const QString& value) { FcontentBytes = value; }
    const QString& contentId() const { return FcontentId; }
    void SetcontentId(const QString& value) { FcontentId = value; }
    const QString& contentLocation() const { return FcontentLocation; }
    void SetcontentLocation(const QString& value) { FcontentLocation = value; }

    // Reached through the virtual call in TEntity::EntityODataType, so it must keep the signature
    // of the base class.
    QString GetODataType() const override;
    QString ODataContextName() const override;

private:
    QString FcontentBytes;
    QString FcontentId;
    QString FcontentLocation;
};

class CLOUDAPI_EXPORT TFileAttachments : public TCollectionOf<TFileAttachment>
{
public:
    TFileAttachments();
    ~TFileAttachments() override;
};
