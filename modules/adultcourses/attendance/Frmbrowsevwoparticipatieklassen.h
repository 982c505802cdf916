#pragma once
// The class lists that lead to the class-wise attendance entry: the classes
// of the institution's school in the chosen period with their open class,
// and the classes of that period the logged-in user teaches.

#include "Frmbrowsevwoklas.h"

class TBrowseVWOHulpschermenKlassenForm : public TBrowseVWOKlasForm
{
    QUMO_FORM_CLASS(TBrowseVWOHulpschermenKlassenForm)
public:
    explicit TBrowseVWOHulpschermenKlassenForm(QWidget* parent = nullptr);

protected:
    TBrowseVWOHulpschermenKlassenForm(QWidget* parent, const QString& providerName);
};

class TBrowseVWOKlasParticipatiesLeerkrachtForm : public TBrowseVWOHulpschermenKlassenForm
{
    QUMO_FORM_CLASS(TBrowseVWOKlasParticipatiesLeerkrachtForm)
public:
    explicit TBrowseVWOKlasParticipatiesLeerkrachtForm(QWidget* parent = nullptr);

protected:
    // After the period dates: "UID" is the logged-in user.
    void DoBeforeOpen() override;
};
