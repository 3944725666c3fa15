// The shape's own sections of the input-data list: for an oval shaft on vertical beams the
// construction steps, the vertical beam, the wales and struts per strut level, the strut details
// and the levelling concrete; for a rectangular shaft without vertical beams the positions of
// the reinforcement joints and the joint plates and bolts per outer-frame section.
//
// `indent` is the chapter's indent, used for titles and as the margin of the tables; every
// table is followed by one blank line.
#pragma once

class CQorinFile;

void WriteInputStepTable(CQorinFile& f, int indent);
// The vertical beam, then the wale and strut table, the strut details when wales are used and
// the levelling concrete when a step puts it in place.
void WriteInputVerticalBeamTable(CQorinFile& f, int indent);
void WriteInputWaleStrutTable(CQorinFile& f, int indent);
void WriteInputStrutSpacingTable(CQorinFile& f, int indent);
void WriteInputJointPositionTable(CQorinFile& f, int indent);
void WriteInputJointPlateTable(CQorinFile& f, int indent);

// The construction steps in which the levelling concrete is in place.
int CountFlaggedSteps();
