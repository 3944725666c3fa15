// The report's figure generators. Each draws one figure from the project model and its stored
// results on a CFigureCanvas of its own and saves it as folder + fileName (the folder ends
// with its separator, as CQorinFile::GetOutputFolder gives it).
//
// Every generator returns the full path of the file it wrote, or an empty text when the figure
// could not be written (the canvas has then said why); a chapter embeds a figure only when it
// got a path back.
//
// A scale whose divisor is zero (no load, a single vertical beam per side, no moment that sets
// the moment scale, a shaft of no depth) leaves the scaled part of its figure out; the rest is
// drawn as usual.
#pragma once

#include "framework/core/String.h"

// Bending-moment diagram of the oval outer frame ("Danmenryokuzu.dxf").
CString DrawOvalFrameMomentFigure(LPCTSTR folder, LPCTSTR fileName);
// Bending-moment diagram of the rectangular outer frame ("KukeiDanmenryokuzu.dxf").
CString DrawRectFrameMomentFigure(LPCTSTR folder, LPCTSTR fileName);
// Notation figure of the rectangular outer frame: letters, node numbers, dimensions ("ZuMageAK.dxf").
CString DrawRectFrameFigure(LPCTSTR folder, LPCTSTR fileName);
// Notation figure of the oval outer frame ("ZuMageA.dxf").
CString DrawOvalFrameFigure(LPCTSTR folder, LPCTSTR fileName);
// Plan of the wale of construction step `step` at strut level `level` (both from 0) with its
// loads, struts and dimensions ("ZuHaraokosi%d-%d.dxf").
CString DrawWaleFigure(LPCTSTR folder, LPCTSTR fileName, int step, int level);
// Elevation of the vertical beam in construction step `step` (from 0) with its supports, load
// and reaction diagram and moment diagram ("Tatebarizu%d.dxf").
CString DrawVerticalBeamFigure(LPCTSTR folder, LPCTSTR fileName, int step);
