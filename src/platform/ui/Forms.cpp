/*
 * Keeps the window objects in one list, in creation order, and finds them by their exact class. A
 * window enters the list through Adopt and leaves it in Reset. Loading and unloading change the
 * state of a window but leave its entry here.
 */
#include "platform/ui/Forms.h"

#include <algorithm>

namespace ui {

namespace {
std::vector<std::pair<std::type_index, std::unique_ptr<Form>>>& Registry() {
    static std::vector<std::pair<std::type_index, std::unique_ptr<Form>>> forms;
    return forms;
}
} // namespace

Form* Forms::Find(std::type_index t) {
    for (auto& [type, form] : Registry())
        if (type == t) return form.get();
    return nullptr;
}

std::vector<Form*> Forms::FindAll(std::type_index t) {
    std::vector<Form*> all;
    for (auto& [type, form] : Registry())
        if (type == t) all.push_back(form.get());
    return all;
}

// The window joins the registry before Initialize runs, so a lookup of its class from there finds
// this object instead of creating a second one.
void Forms::Adopt(std::type_index t, std::unique_ptr<Form> f) {
    Form* form = f.get();
    Registry().emplace_back(t, std::move(f));
    form->EnableAutoLoad();
    form->Initialize();
}

std::vector<Form*> Forms::Loaded() {
    std::vector<Form*> loaded;
    for (auto& [_, form] : Registry())
        if (form->IsLoaded()) loaded.push_back(form.get());
    std::sort(loaded.begin(), loaded.end(),
              [](Form* a, Form* b) { return a->LoadSerial() < b->LoadSerial(); });
    return loaded;
}

bool Forms::UnloadAll() {
    bool all = true;
    // Loaded() returns a separate list, so handlers may create windows during the loop.
    for (Form* f : Loaded())
        if (!f->Unload()) all = false;
    return all;
}

void Forms::Reset() {
    // Later windows may point at earlier ones; destroy in reverse order of creation.
    auto& forms = Registry();
    while (!forms.empty()) {
        auto last = std::move(forms.back());
        forms.pop_back();
        last.second.reset();
    }
}

} // namespace ui
