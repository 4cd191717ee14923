#pragma once
// A control array: like controls under one name, addressed by index (txtPatInfo(3), optCase(0..3)).
// One handler serves every element and receives the index:
//
//   ui::ControlArray<ui::OptionButton> optCase{fraCase, "optCase", 4};   // optCase(0) .. optCase(3)
//   optCase.On(&ui::OptionButton::Click, [this](int Index) { optCase_Click(Index); });
//   optCase.On(&ui::TextBox::KeyPress, [this](int Index, int& KeyAscii) { ... });
//
// Elements may sit in different containers ({{&page0, 0}, {&page1, 1}}). Load(i) adds an element at run
// time (hidden, as the original did, in the container of the lowest element); such elements go away when
// the window unloads. Handlers set with On() also reach elements loaded later.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace ui {

class ControlArrayBase {
public:
    ControlArrayBase(Form& form) : form_(&form) { form_->arrays_.push_back(this); }
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;
    virtual ~ControlArrayBase() { std::erase(form_->arrays_, this); }
    virtual void DropRuntimeElements() = 0;

protected:
    void NotifyStructure(Container& c) { form_->Notify(c.AsControl(), Prop::Structure); }
    Form* form_;
};

template <class T> class ControlArray : public ControlArrayBase {
    static_assert(std::is_base_of_v<Control, T>);

public:
    // `count` elements 0 .. count-1 in one container.
    ControlArray(Container& parent, std::string name, int count)
        : ControlArrayBase(parent.OwnerForm()), name_(std::move(name)) {
        for (int i = 0; i < count; ++i)
            Create(parent, i, false);
    }
    // Elements with their own containers and indexes: {{&fraA, 0}, {&fraB, 1}}.
    ControlArray(Form& form, std::string name, std::initializer_list<std::pair<Container*, int>> elements)
        : ControlArrayBase(form), name_(std::move(name)) {
        for (auto& [parent, index] : elements)
            Create(*parent, index, false);
    }

    // Elements 0 .. count-1, element i in the container `parentOf(i)`: one per tab page, one per frame of
    // another array.
    ControlArray(Form& form, std::string name, int count, const std::function<Container&(int)>& parentOf)
        : ControlArrayBase(form), name_(std::move(name)) {
        for (int i = 0; i < count; ++i)
            Create(parentOf(i), i, false);
    }

    const std::string& Name() const { return name_; }
    T& operator()(int index) const { return at(index); }
    T& operator[](int index) const { return at(index); }
    bool Exists(int index) const { return items_.count(index) != 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    std::vector<int> Indexes() const {
        std::vector<int> v;
        for (auto& [i, _] : items_)
            v.push_back(i);
        return v;
    }

    // Adds element `index` at run time, hidden, in the container of the lowest element. Throws ui::Error
    // when the index is taken.
    T& Load(int index) {
        if (Exists(index)) throw Error("Object already loaded");
        if (items_.empty()) throw Error("Control array element does not exist");
        Container& parent = items_.begin()->second.control->Parent();
        T& c = Create(parent, index, true);
        c.Visible(false);
        NotifyStructure(parent);
        return c;
    }
    // Removes an element added at run time (design elements cannot be removed).
    void Unload(int index) {
        auto it = items_.find(index);
        if (it == items_.end()) throw Error("Control array element does not exist");
        if (!it->second.runtime) throw Error("Unable to unload within this context");
        Container& parent = it->second.control->Parent();
        items_.erase(it);
        NotifyStructure(parent);
    }

    // One handler for an event of every element; it receives the element's index first.
    template <class C, class... A, class H> void On(Event<A...> C::*event, H handler) {
        static_assert(std::is_base_of_v<C, T>);
        std::function<void(int, A...)> h(std::move(handler));
        auto bind = [event, h](T& c, int index) {
            (c.*event) = [h, index](A... args) { h(index, args...); };
        };
        for (auto& [i, item] : items_)
            bind(*item.control, i);
        binders_.push_back(bind);
    }

    // Iteration over the elements in index order.
    template <class F> void ForEach(F f) const {
        for (auto& [i, item] : items_)
            f(i, *item.control);
    }

    void DropRuntimeElements() override {
        for (auto it = items_.begin(); it != items_.end();) {
            if (it->second.runtime)
                it = items_.erase(it);
            else
                ++it;
        }
    }

private:
    struct Item {
        std::unique_ptr<T> control;
        bool runtime;
    };
    T& at(int index) const {
        auto it = items_.find(index);
        if (it == items_.end())
            throw Error("Control array element '" + std::to_string(index) + "' doesn't exist (" + name_ +
                        ")");
        return *it->second.control;
    }
    T& Create(Container& parent, int index, bool runtime) {
        auto c = std::make_unique<T>(parent, name_, index);
        T& ref = *c;
        for (auto& b : binders_)
            b(ref, index);
        items_[index] = Item{std::move(c), runtime};
        return ref;
    }

    std::string name_;
    std::map<int, Item> items_;
    std::vector<std::function<void(T&, int)>> binders_;
};

} // namespace ui
