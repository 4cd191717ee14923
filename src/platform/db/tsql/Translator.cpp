#include "platform/db/tsql/Translator.h"

#include "platform/db/tsql/Emitter.h"
#include "platform/db/tsql/Parser.h"

namespace db::tsql {

Translator::Translator(const Catalogue& catalogue, std::string defaultDatabase)
    : catalogue_(catalogue), defaultDatabase_(std::move(defaultDatabase)) {}

std::shared_ptr<const Translation> Translator::Translate(std::string_view tsql) {
    std::lock_guard lock(mutex_);
    std::string key(tsql);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto t = translateUncached(tsql);
    cache_.emplace(std::move(key), t);
    return t;
}

void Translator::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::shared_ptr<const Translation> Translator::translateUncached(std::string_view tsql) {
    std::string text(tsql);
    auto statements = Parse(text);
    return Emit(statements, catalogue_, defaultDatabase_, text);
}

} // namespace db::tsql
