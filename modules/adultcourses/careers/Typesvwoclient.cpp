/*
 * Appends each curriculum by position, so the description moves ahead of the dates to match
 * TCurriculumItem's field order.
 */
#include "Typesvwoclient.h"

void TCurriculumDef::AddCurriculum(int id, int klasID, const QDate& van, const QDate& tot, const QString& omschrijving)
{
    FItems.append(TCurriculumItem{id, klasID, omschrijving, van, tot});
}
