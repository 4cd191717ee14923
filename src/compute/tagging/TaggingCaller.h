#pragma once
// The computation window that opened a tagging window, as the tagging window reaches it: any generation of
// computation window hands one over before showing the tagging window and takes it back afterwards.
namespace compute::tagging {

class TaggingCaller {
public:
    virtual ~TaggingCaller() = default;
    // The clerk declined to view the items another user posted: the computation may not be saved.
    virtual void RefuseSave() = 0;
    // Tagging of an all-case-rate admission ended: the insurer and patient totals as tagging leaves them,
    // and the next tagging starts from the lines as they stand.
    virtual void TaggingEnded() = 0;
};

} // namespace compute::tagging
