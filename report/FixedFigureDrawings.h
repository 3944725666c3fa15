// The fixed figures the report embeds by name, drawn on a canvas the caller has created:
//   Tugite.dxf  the joint of a reinforcement ring: two ring segments butted at the joint and
//               held by a joint plate on each flange with its bolts;
//   beam.dxf    the cantilever of the vertical beam below its last strut: fixed at the strut,
//               free at the excavation level, under a load that runs from q1 to q2.
#pragma once

class CFigureCanvas;

void DrawJointFigure(CFigureCanvas& canvas);
void DrawCantileverFigure(CFigureCanvas& canvas);
