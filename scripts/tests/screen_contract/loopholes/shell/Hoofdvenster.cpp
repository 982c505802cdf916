#include "Frmbasis.h" // Fixture: the program's own screens are read too.

class THoofdvensterForm : public TQumoForm
{
public:
    ~THoofdvensterForm() override;
};

THoofdvensterForm::~THoofdvensterForm()
{
    Opruimen();
}
