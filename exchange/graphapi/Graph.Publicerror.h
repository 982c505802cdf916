#pragma once
// Graph's detailed public error: code, message and target with details and
// an inner error, as a bulk action reports it per item.

#include "cloudapi_export.h"
#include "Graph.Types.h"

#include <memory>

class CLOUDAPI_EXPORT TPublicErrorDetail : public TGraphObject
{
    QUMO_CLASS(TPublicErrorDetail)
public:
    TPublicErrorDetail();
    ~TPublicErrorDetail() override;

    const QString& code() const { return Fcode; }
    void Setcode(const QString& value) { Fcode = value; }
    const QString& message() const { return Fmessage; }
    void Setmessage(const QString& value) { Fmessage = value; }
    const QString& target() const { return Ftarget; }
    void Settarget(const QString& value) { Ftarget = value; }

private:
    QString Fcode;
    QString Fmessage;
    QString Ftarget;
};

class CLOUDAPI_EXPORT TPublicErrorDetails : public TCollectionOf<TPublicErrorDetail>
{
public:
    TPublicErrorDetails();
    ~TPublicErrorDetails() override;
};

class CLOUDAPI_EXPORT TPublicInnerError : public TGraphObject
{
    QUMO_CLASS(TPublicInnerError)
public:
    TPublicInnerError();
    ~TPublicInnerError() override;

    const QString& code() const { return Fcode; }
    void Setcode(const QString& value) { Fcode = value; }
    // Made on first read; owned; the setter frees the list it replaces.
    TPublicErrorDetails* details();
    void Setdetails(TPublicErrorDetails* value);
    TPublicErrorDetails* detailsField() const { return Fdetails.get(); }
    const QString& message() const { return Fmessage; }
    void Setmessage(const QString& value) { Fmessage = value; }
    const QString& target() const { return Ftarget; }
    void Settarget(const QString& value) { Ftarget = value; }

private:
    QString Fcode;
    std::unique_ptr<TPublicErrorDetails> Fdetails;
    QString Fmessage;
    QString Ftarget;
};

class CLOUDAPI_EXPORT TPublicError : public TGraphObject
{
    QUMO_CLASS(TPublicError)
public:
    TPublicError();
    ~TPublicError() override;

    const QString& code() const { return Fcode; }
    void Setcode(const QString& value) { Fcode = value; }
    // Both made on first read; owned; the setters free what they replace.
    TPublicErrorDetails* details();
    void Setdetails(TPublicErrorDetails* value);
    TPublicErrorDetails* detailsField() const { return Fdetails.get(); }
    TPublicInnerError* innerError();
    void SetinnerError(TPublicInnerError* value);
    TPublicInnerError* innerErrorField() const { return FinnerError.get(); }
    const QString& message() const { return Fmessage; }
    void Setmessage(const QString& value) { Fmessage = value; }
    const QString& target() const { return Ftarget; }
    void Settarget(const QString& value) { Ftarget = value; }

private:
    QString Fcode;
    std::unique_ptr<TPublicErrorDetails> Fdetails;
    std::unique_ptr<TPublicInnerError> FinnerError;
    QString Fmessage;
    QString Ftarget;
};
