#pragma once
// The window registry. Each window class exists once for the run: Forms::Get<frmX>() creates it on
// first use (Form_Initialize runs, Form_Load does not); touching one of its controls, Load or Show loads
// it. Unloading keeps the object, so its public properties keep their last values for the next caller.
// Tests call Forms::Reset() between cases; shut-down calls UnloadAll() (every loaded window in the order
// it was loaded) and then Reset().
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/ui/Form.h"

namespace ui {

class Forms {
public:
    template <class F> static F& Get() {
        if (Form* f = Find(typeid(F))) return static_cast<F&>(*f);
        auto owned = std::make_unique<F>();
        F& ref = *owned;
        Adopt(typeid(F), std::move(owned));
        return ref;
    }
    // Whether the window object exists / is loaded, without creating or loading it (windows that
    // write into another window check this first).
    template <class F> static bool Exists() { return Find(typeid(F)) != nullptr; }
    // A window that opens once per record, several at a time: each call adds another object of the class,
    // kept (and reset, and unloaded at shut-down) with the others. Get<F>() answers the first of them.
    template <class F> static F& New() {
        auto owned = std::make_unique<F>();
        F& ref = *owned;
        Adopt(typeid(F), std::move(owned));
        return ref;
    }
    // Every object of the class, in the order they were made.
    template <class F> static std::vector<F*> All() {
        std::vector<F*> all;
        for (Form* f : FindAll(typeid(F)))
            all.push_back(static_cast<F*>(f));
        return all;
    }
    template <class F> static bool IsLoaded() {
        Form* f = Find(typeid(F));
        return f && f->IsLoaded();
    }
    // The loaded windows in the order they were loaded (the original's Forms collection).
    static std::vector<Form*> Loaded();
    // Unloads every loaded window in load order (each passes QueryUnload; a cancelled one stays).
    // Answers whether all were unloaded.
    static bool UnloadAll();
    // Destroys every window object (no events run). For tests and the very end of the program.
    static void Reset();

private:
    static Form* Find(std::type_index t);
    static std::vector<Form*> FindAll(std::type_index t);
    static void Adopt(std::type_index t, std::unique_ptr<Form> f);
};

} // namespace ui
