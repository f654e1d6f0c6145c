#pragma once

#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace orvex::Cabinet {

// A pool of the cabinet's objects that come and go in numbers: from scene
// start it makes one copy of its template a frame, under itself, until it
// holds its count, so a run creates nothing while the counts hold. Objects
// are returned instead of destroyed; the spawners take one only while some
// are free, so no more than the count are ever live.
template <class T>
class CabinetPool : public engine::Behaviour {
public:
    std::deque<T*> pool;

    // A free object, or a new one when none is free.
    T* GetNext()
    {
        if (pool.empty()) return GetNew();
        T* next = pool.front();
        pool.pop_front();
        return next;
    }
    T* GetNew()
    {
        T* prefab = Prefab();
        if (!prefab) return nullptr;
        T* made = engine::Object::Instantiate(prefab, transform(), false);
        Registered(made);
        return made;
    }
    void Return(T* obj)
    {
        if (obj) pool.push_back(obj);
    }
    int Count() const { return static_cast<int>(pool.size()); }
    // Objects made so far (free or live).
    int made = 0;

protected:
    virtual T* Prefab() const = 0;
    virtual int Target() const = 0;
    // A new object, for the manager's id cache.
    virtual void Registered(T*) {}

    void Start() override { StartCoroutine(Fill()); }
    void OnDisable() override { StopAllCoroutines(); }

private:
    engine::Routine Fill()
    {
        while (made < Target()) {
            T* obj = GetNew();
            if (!obj) co_return;
            ++made;
            pool.push_back(obj);
            co_await engine::NextFrame{};
        }
    }
};

// The managers' common walk over their live objects, from the last entry to
// the first: a live one moves, a dead one goes back to its pool.
template <class T, class Pool, class Move>
void WalkLive(std::vector<T*>& live, Pool* pool, Move&& move)
{
    for (size_t i = live.size(); i-- > 0;) {
        T* obj = live[i];
        if (obj->alive) {
            move(obj);
        } else {
            if (pool) pool->Return(obj);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The end of a run: from the last entry, a live object is killed, returned
// and removed, one a frame; a dead one is returned at once. The list may be
// walked meanwhile, so each step takes the entry that is last at that moment.
template <class T, class Pool>
engine::Routine ClearLive(std::vector<T*>* live, Pool* pool)
{
    while (!live->empty()) {
        T* obj = live->back();
        live->pop_back();
        const bool wasAlive = obj->alive;
        if (wasAlive) obj->Kill();
        if (pool) pool->Return(obj);
        if (wasAlive) co_await engine::NextFrame{};
    }
}

// The same at once: a run that starts before the last clearing ended takes
// the rest off, so the clearing never removes the new run's objects.
template <class T, class Pool>
void ClearLiveNow(std::vector<T*>& live, Pool* pool)
{
    while (!live.empty()) {
        T* obj = live.back();
        live.pop_back();
        if (obj->alive) obj->Kill();
        if (pool) pool->Return(obj);
    }
}

}  // namespace orvex::Cabinet
