// A timeline of tweens and callbacks played as one tween. Tweens are placed at the end
// (Append), at the start (Prepend, which pushes everything later), beside the last placed
// item (Join) or at a time (Insert); a placed tween's own delay shifts it further. Each tween
// reads its start values when the timeline reaches it. Callbacks run when the timeline passes
// their time going forward. The whole timeline eases (Linear by default) and loops like any
// tween; a restarting loop puts every part back to its start first. Items can only be added
// before the sequence starts.
#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& PrependCallback(Callback cb);
    Sequence& InsertCallback(float atPosition, Callback cb);

    // Where the item placed last starts, and how many items there are.
    float lastPlacedAt() const { return static_cast<float>(m_LastPlacedAt); }
    size_t itemCount() const { return m_Items.size(); }

protected:
    void Render(int loop, double time, bool forward) override;
    void OnLoopBoundary(int finishedLoop) override;
    void OnKilled() override;
    void OnRewind() override;

private:
    struct Item {
        double start = 0.0;
        TweenPtr tween;  // or
        std::shared_ptr<const Callback> callback;
    };
    bool Adoptable(const TweenPtr& tween) const;
    bool Open() const;
    void Place(double at, Item item);
    void Shift(double by);
    static double Span(const Tween& t);
    void RenderBackTo(double time);
    void ResetParts();

    std::vector<Item> m_Items;  // ordered by start; equal starts keep their order
    double m_LastPlacedAt = 0.0;
    double m_Time = -1.0;  // timeline time last shown; -1 before the loop's first render
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
