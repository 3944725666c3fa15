// The order a figure's dimensions have their labels placed in. A label placed early cannot
// know that a later one has no other place than where it stands (a short span of a crowded
// chain at the pane's edge, beside another chain). The labels are placed in a trial first, in
// their order. Where that leaves one a reader sees wrong, two neighbours of a chain are placed
// the other way round, pair by pair from the first, and an order that leaves less wrong is
// kept. Chains keep their ranges of the order: only the order within one changes.
#pragma once

#include <cstddef>
#include <vector>

#include "figures/DimensionLabelPlacer.h"

class CDimensionOrderSearch {
public:
    // Where a label was placed, and what a reader sees wrong with it there
    // (CDimensionLabelPlacer::Seen).
    struct PlacedLabel {
        CDimensionLabelPlacer::Place place;
        int seen = 0;
    };

    // What the search places labels with: a trial of the figure's drawing context.
    class Trial {
    public:
        virtual ~Trial() = default;
        // Places the dimension at position p of order, every position before it placed already;
        // its label at given, else where the placer chooses.
        virtual PlacedLabel PlaceAt(const std::vector<size_t>& order, size_t p,
                                    const CDimensionLabelPlacer::Place* given) = 0;
        // A mark of what stands now, to go back to with Rewind; marks stay valid until the
        // search ends.
        virtual size_t Mark() = 0;
        virtual void Rewind(size_t mark) = 0;
    };

    struct Result {
        std::vector<size_t> order;        // the dimensions' indexes, in the order to place them
        std::vector<PlacedLabel> placed;  // beside order: where each label goes
        int seen = 0;                     // what a reader sees wrong, all labels together
    };

    // The order for dimensions of which newChain says which begin a chain. The trial is left
    // with the labels of some order placed: the caller goes back to its own mark.
    static Result Find(Trial& trial, const std::vector<bool>& newChain);
};
