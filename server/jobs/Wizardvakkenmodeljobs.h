#pragma once
// The job of the subject-model wizard, which builds a subject model from
// what a class or a subject package is taught.
//
// 94. Data (12 values): [KL_ID (0: none), VK_ID (0: none), block kind
// (0 one block, 1 several), several-blocks kind (0 the typed blocks, 1 the
// subject groups), the typed blocks (20 pairs code, description), subject
// kind (0 an organised subject becomes subject and part, 1 a subject group
// becomes subject and its organised subjects parts, 2 an organised subject
// becomes subject with the standard parts), the standard parts (10 pairs
// code, description), model code, model description, valid from, valid
// to, IS_ID].
//
// The organised subjects of a class are those of the packages its class
// groups follow. Several typed blocks: the subjects go into the first
// block, the other blocks are made empty. Subject groups as blocks: a
// subject in no group goes into the block "OVER" ("Overige vakken"); the
// same for subject groups as subjects. A standard part's code is the
// subject's code (at most 4 characters) followed by the part's code.
//
// Prepare (read right of TWizardVakkenmodelForm) writes one row per
// subject part that would be made: J_SHORTTEXT1/J_LONGTEXT1 the part,
// J_SHORTTEXT2/J_LONGTEXT2 the subject, J_SHORTTEXT3 the block code,
// J_TYPERECORD the block's number (from 1). Execute (insert right of
// TVakkenModelForm) makes the model with its blocks, subjects and parts in
// the institution; it needs a code and a description. Clean removes the
// job's rows.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Wizardvakkenmodeljobs {

inline constexpr int JobWizardVakkenmodel = 94;

QUMOSERVER_EXPORT void RegisterWizardVakkenmodelJobs(TEmbeddedServer& server);

} // namespace Wizardvakkenmodeljobs
