/*
 * Describes attachments in two layers: the general one publishes name, date, type and size, and
 * the file attachment adds its content and its own type text. GetODataType supplies that type text
 * for a new object, and the JSON registration at the end maps it to the annotation name. The
 * registrations run as static initialisers.
 */
#include "Graph.Attachment.h"

TAttachment::TAttachment() = default;
TAttachment::~TAttachment() = default;

QUMO_BEGIN_CLASS(TAttachment, TEntity)
    .String("name", &TAttachment::name, &TAttachment::Setname)
    .DateTime("lastModifiedDateTime",
              [](const TAttachment& o) { return Graph::Types::ToDateTime(o.lastModifiedDateTime()); },
              [](TAttachment& o, double v) { o.SetlastModifiedDateTime(Graph::Types::FromDateTime(v)); })
    .Bool("isInline", &TAttachment::isInline, &TAttachment::SetisInline)
    .String("contentType", &TAttachment::contentType, &TAttachment::SetcontentType)
    .Int("size", &TAttachment::size, &TAttachment::Setsize)
QUMO_END_CLASS

TFileAttachment::TFileAttachment() = default;
TFileAttachment::~TFileAttachment() = default;

// EntityODataType falls back to this value until SetEntityODataType has been called, so a newly
// created attachment already carries the right type text.
QString TFileAttachment::GetODataType() const
{
    return QStringLiteral("#microsoft.graph.fileAttachment");
}

QString TFileAttachment::ODataContextName() const
{
    return QStringLiteral("fileAttachments");
}

// The type text is stored in TEntity but published only from here, which is why its accessors are
// those of TEntity. The property name must stay equal to the one used in the registration below.
QUMO_BEGIN_CLASS(TFileAttachment, TAttachment)
    .String("entityODataType", &TEntity::EntityODataType, &TEntity::SetEntityODataType)
    .String("contentBytes", &TFileAttachment::contentBytes, &TFileAttachment::SetcontentBytes)
    .String("contentId", &TFileAttachment::contentId, &TFileAttachment::SetcontentId)
    .String("contentLocation", &TFileAttachment::contentLocation, &TFileAttachment::SetcontentLocation)
QUMO_END_CLASS

TFileAttachments::TFileAttachments() = default;
TFileAttachments::~TFileAttachments() = default;

namespace {
const bool attachmentJson = Graph::Types::Describe<TAttachment>().Done();
// The attachment's own type text is the "@odata.type" Graph reads.
const bool fileAttachmentJson = Graph::Types::Describe<TFileAttachment>()
                                    .Ignore("odataType")
                                    .Name("entityODataType", "@odata.type")
                                    .Done();
} // namespace
