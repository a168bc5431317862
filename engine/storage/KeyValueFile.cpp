/*
 * Keeps typed values in memory under text keys and stores them as one encrypted file. Load reads,
 * decrypts and parses the whole file; Flush writes all entries back through the cipher and the
 * disk. Between the two, changes touch only values_ and set changed_, without which Flush does
 * nothing. The Put overloads and the Take functions mirror each other, so a change to the format
 * has to be made on both sides.
 */
#include "engine/storage/KeyValueFile.h"

#include <concepts>
#include <filesystem>

// Inside its encryption the file is a row of entries: key, position of the type in Value, value. A number is eight
// bytes, lowest first; a text is its length and its bytes.
namespace engine {
namespace {

using Composite = KeyValueFile::Composite;
using Value = KeyValueFile::Value;

constexpr int kNumberSize = 8;

void Put(std::string& bytes, std::integral auto number) {
    // Signed numbers are widened with their sign: -1 becomes eight bytes of 255, and the cast in
    // TakeValue makes it -1 again. 258 is written as 2, 1 and six zeros.
    for (int i = 0; i < kNumberSize; ++i) bytes += static_cast<char>(static_cast<std::uint64_t>(number) >> 8 * i);
}

void Put(std::string& bytes, const std::string& text) {
    Put(bytes, text.size());
    bytes += text;
}

void Put(std::string& bytes, const Composite& composite) {
    Put(bytes, composite.type);
    Put(bytes, composite.encoded);
}

std::string_view TakeBytes(std::string_view& bytes, std::uint64_t count) {
    // Checked before cutting, so a damaged length, say 10 with 4 bytes left, throws. The result
    // points into the caller's buffer.
    if (count > bytes.size()) throw DamagedFileError("an entry is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint64_t TakeNumber(std::string_view& bytes) {
    const std::string_view taken = TakeBytes(bytes, kNumberSize);
    std::uint64_t number = 0;
    for (int i = 0; i < kNumberSize; ++i) number |= std::uint64_t{static_cast<unsigned char>(taken[i])} << 8 * i;
    return number;
}

std::string TakeText(std::string_view& bytes) {
    const std::uint64_t length = TakeNumber(bytes);
    return std::string(TakeBytes(bytes, length));
}

Value TakeValue(std::string_view& bytes) {
    // The cases are the positions that Flush writes with index(), so reordering the types in Value
    // would misread existing files.
    switch (TakeNumber(bytes)) {
        case 0: return TakeNumber(bytes) != 0;
        case 1: return static_cast<int>(TakeNumber(bytes));
        case 2: return static_cast<std::int64_t>(TakeNumber(bytes));
        case 3: return TakeNumber(bytes);
        case 4: return TakeText(bytes);
        // Braces evaluate from left to right, so the type is read before the encoded text, as Put
        // wrote them.
        case 5: return Composite{TakeText(bytes), TakeText(bytes)};
        default: throw DamagedFileError("an entry is of an unknown type");
    }
}

}  // namespace

KeyValueFile::KeyValueFile(std::string path, std::string password, Disk& disk)
    : path_(std::move(path)), cipher_(std::move(password)), disk_(&disk) {}

void KeyValueFile::Load() {
    const std::optional<std::string> sealed = disk_->ReadFile(path_);
    const std::string plain = sealed ? cipher_.Open(*sealed) : "";
    decltype(values_) loaded;
    for (std::string_view rest = plain; !rest.empty();) {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        std::string key = TakeText(rest);
        loaded.emplace(std::move(key), TakeValue(rest));
    }
    // Replaced only once everything is parsed, so an error on the way leaves the old values and
    // changed_ as they were.
    values_ = std::move(loaded);
    changed_ = false;
}

void KeyValueFile::Flush() {
    if (!changed_) return;
    std::string plain;
    for (const auto& [key, value] : values_) {
        // A key "hp" with the int 7 takes 8 + 2 bytes for the key, 8 for the type and 8 for the
        // value: 26.
        Put(plain, key);
        Put(plain, value.index());
        std::visit([&](const auto& held) { Put(plain, held); }, value);
    }
    disk_->ReplaceFile(path_, cipher_.Seal(plain));
    // Cleared last, so that after a failed write the next Flush tries again.
    changed_ = false;
}

std::string KeyValueFile::SetAside() {
    // Through a link it is the file that the link names, and the link stays to name the save that takes its place.
    const std::string file = Disk::FileAtEndOfLinks(path_);
    std::error_code error;
    std::string aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = file + ".damaged." + std::to_string(number);
    std::filesystem::rename(file, aside, error);
    if (error) throw StorageError("cannot set " + file + " aside: " + error.message(), error);
    // The values in memory are now in no file under this name, so the next Flush must write even
    // if nothing else changes.
    changed_ = true;
    return aside;
}

void KeyValueFile::Delete() {
    std::error_code error;
    std::filesystem::remove(path_, error);
    if (error) throw StorageError("cannot delete " + path_ + ": " + error.message(), error);
    // A missing file is no error. Values still in memory are written again by the next Flush;
    // without any, no file is made.
    changed_ = !values_.empty();
}

// The pointer leads into values_, so it must not be used after Load, Clear or the removal of its
// key.
const Value* KeyValueFile::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void KeyValueFile::Set(std::string_view key, Value value) {
    // An equal value leaves changed_ alone and spares a write. The type counts too: an int 1
    // replaced by a 64-bit 1 is a change.
    const auto entry = values_.find(key);
    if (entry == values_.end())
        values_.emplace(key, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    changed_ = true;
}

void KeyValueFile::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void KeyValueFile::Clear() {
    if (!values_.empty()) changed_ = true;
    values_.clear();
}

}  // namespace engine
