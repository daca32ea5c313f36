// Dictionaries of the packet. Each member names the forms of its keys and
// values; a plain std::string is a packet string on reading, a wide string on
// writing.

#include "Framework/Config/DynamicPacket.h"

namespace lg {

// KF and VF are the forms in the packet, and FormValue maps each to the type kept in memory;
// VarText, for example, ends up as std::string. The return type stands before the class scope is
// entered, so it needs the DynamicPacket:: prefix that the body can leave out.
template <typename KF, typename VF>
PacketDictionary<typename DynamicPacket::FormValue<KF>::type, typename DynamicPacket::FormValue<VF>::type>
DynamicPacket::ReadDiction() {
    PacketDictionary<typename FormValue<KF>::type, typename FormValue<VF>::type> out;
    // Replace lets a repeated key through: with entries 5 to 1 and then 5 to 2, the dictionary
    // ends with 5 to 2. The sorted reader and the fill forms pass Fail instead, so moving a caller
    // between them changes which data is accepted.
    ReadEntries<KF, VF>(out, DuplicateRule::Replace);
    return out;
}

// Works like ReadDiction but returns the sorted container and is strict about repeated keys.
template <typename KF, typename VF>
PacketSortedDictionary<typename DynamicPacket::FormValue<KF>::type, typename DynamicPacket::FormValue<VF>::type>
DynamicPacket::ReadSortedDiction() {
    PacketSortedDictionary<typename FormValue<KF>::type, typename FormValue<VF>::type> out;
    // Fail makes a repeated key an error instead of letting the later entry win.
    ReadEntries<KF, VF>(out, DuplicateRule::Fail);
    return out;
}

// These members only fix the pair of forms and leave the work to ReadDiction, so they all share
// its Replace rule. The template arguments decide how many bytes each entry takes, and changing
// one shifts everything read after it.
PacketDictionary<uint8_t, bool> DynamicPacket::PackReadDictionByteBool() { return ReadDiction<uint8_t, bool>(); }
PacketDictionary<uint8_t, uint8_t> DynamicPacket::PackReadDictionByteByte() { return ReadDiction<uint8_t, uint8_t>(); }
PacketDictionary<uint8_t, int64_t> DynamicPacket::PackReadDictionByteInt64() { return ReadDiction<uint8_t, int64_t>(); }
// The value form is VarText, although the caller receives a plain std::string. The return type
// therefore does not show how the text is stored; the template argument does.
PacketDictionary<uint8_t, std::string> DynamicPacket::PackReadDictionByteString() { return ReadDiction<uint8_t, VarText>(); }
PacketDictionary<uint8_t, uint16_t> DynamicPacket::PackReadDictionByteUInt16() { return ReadDiction<uint8_t, uint16_t>(); }
PacketDictionary<uint8_t, uint32_t> DynamicPacket::PackReadDictionByteUInt32() { return ReadDiction<uint8_t, uint32_t>(); }
PacketDictionary<uint8_t, uint64_t> DynamicPacket::PackReadDictionByteUInt64() { return ReadDiction<uint8_t, uint64_t>(); }
PacketDictionary<int32_t, int32_t> DynamicPacket::PackReadDictionInt32Int32() { return ReadDiction<int32_t, int32_t>(); }
PacketDictionary<int32_t, uint32_t> DynamicPacket::PackReadDictionInt32UInt32() { return ReadDiction<int32_t, uint32_t>(); }
// Signed and unsigned byte keys take the same single byte but mean different numbers: 0xFF is the
// key -1 here and 255 in the readers with uint8_t keys.
PacketDictionary<int8_t, int32_t> DynamicPacket::PackReadDictionSByteInt32() { return ReadDiction<int8_t, int32_t>(); }
PacketDictionary<int8_t, int8_t> DynamicPacket::PackReadDictionSByteSByte() { return ReadDiction<int8_t, int8_t>(); }
// Uses the plain std::string form for its values, unlike the uint8_t and uint32_t keyed string
// readers, which use VarText.
PacketDictionary<int8_t, std::string> DynamicPacket::PackReadDictionSByteString() { return ReadDiction<int8_t, std::string>(); }
PacketDictionary<int8_t, uint32_t> DynamicPacket::PackReadDictionSByteUInt32() { return ReadDiction<int8_t, uint32_t>(); }
PacketDictionary<int8_t, uint64_t> DynamicPacket::PackReadDictionSByteUInt64() { return ReadDiction<int8_t, uint64_t>(); }
PacketDictionary<std::string, uint8_t> DynamicPacket::PackReadDictionStringByte() { return ReadDiction<std::string, uint8_t>(); }
// The key form is VarText here, while the other readers with string keys use plain std::string.
// Copying a neighbouring line for a new value type can thus pick the wrong key form.
PacketDictionary<std::string, int32_t> DynamicPacket::PackReadDictionStringInt32() { return ReadDiction<VarText, int32_t>(); }
PacketDictionary<std::string, std::string> DynamicPacket::PackReadDictionStringString() { return ReadDiction<std::string, std::string>(); }
PacketDictionary<std::string, uint32_t> DynamicPacket::PackReadDictionStringUint32() { return ReadDiction<std::string, uint32_t>(); }
PacketDictionary<uint16_t, uint8_t> DynamicPacket::PackReadDictionUInt16Byte() { return ReadDiction<uint16_t, uint8_t>(); }
PacketDictionary<uint16_t, float> DynamicPacket::PackReadDictionUInt16Float() { return ReadDiction<uint16_t, float>(); }
PacketDictionary<uint16_t, int32_t> DynamicPacket::PackReadDictionUInt16Int32() { return ReadDiction<uint16_t, int32_t>(); }
PacketDictionary<uint16_t, int8_t> DynamicPacket::PackReadDictionUInt16SByte() { return ReadDiction<uint16_t, int8_t>(); }
PacketDictionary<uint16_t, uint32_t> DynamicPacket::PackReadDictionUInt16UInt32() { return ReadDiction<uint16_t, uint32_t>(); }
PacketDictionary<uint32_t, uint8_t> DynamicPacket::PackReadDictionUInt32Byte() { return ReadDiction<uint32_t, uint8_t>(); }
PacketDictionary<uint32_t, int32_t> DynamicPacket::PackReadDictionUInt32Int32() { return ReadDiction<uint32_t, int32_t>(); }
PacketDictionary<uint32_t, int64_t> DynamicPacket::PackReadDictionUInt32Int64() { return ReadDiction<uint32_t, int64_t>(); }
PacketDictionary<uint32_t, int8_t> DynamicPacket::PackReadDictionUInt32SByte() { return ReadDiction<uint32_t, int8_t>(); }
// Another VarText value behind a std::string result.
PacketDictionary<uint32_t, std::string> DynamicPacket::PackReadDictionUInt32String() { return ReadDiction<uint32_t, VarText>(); }
PacketDictionary<uint32_t, uint16_t> DynamicPacket::PackReadDictionUInt32UInt16() { return ReadDiction<uint32_t, uint16_t>(); }
PacketDictionary<uint32_t, uint32_t> DynamicPacket::PackReadDictionUInt32UInt32() { return ReadDiction<uint32_t, uint32_t>(); }
PacketDictionary<uint32_t, uint64_t> DynamicPacket::PackReadDictionUInt32UInt64() { return ReadDiction<uint32_t, uint64_t>(); }
PacketDictionary<uint32_t, bool> DynamicPacket::PackReadDictionUInt32bool() { return ReadDiction<uint32_t, bool>(); }
PacketDictionary<uint64_t, uint8_t> DynamicPacket::PackReadDictionUInt64Byte() { return ReadDiction<uint64_t, uint8_t>(); }
PacketDictionary<uint64_t, int32_t> DynamicPacket::PackReadDictionUInt64Int32() { return ReadDiction<uint64_t, int32_t>(); }
PacketDictionary<uint64_t, int8_t> DynamicPacket::PackReadDictionUInt64SByte() { return ReadDiction<uint64_t, int8_t>(); }
PacketDictionary<uint64_t, uint32_t> DynamicPacket::PackReadDictionUInt64UInt32() { return ReadDiction<uint64_t, uint32_t>(); }

// The sorted readers go through ReadSortedDiction, so besides the order of iteration they differ
// from the readers above in refusing a repeated key.
PacketSortedDictionary<int32_t, int32_t> DynamicPacket::PackReadSortedDictionInt32Int32() { return ReadSortedDiction<int32_t, int32_t>(); }
PacketSortedDictionary<int8_t, uint32_t> DynamicPacket::PackReadSortedDictionSByteUInt32() { return ReadSortedDiction<int8_t, uint32_t>(); }
PacketSortedDictionary<int8_t, uint64_t> DynamicPacket::PackReadSortedDictionSByteUInt64() { return ReadSortedDiction<int8_t, uint64_t>(); }
// Both sides use the plain string form, as in PackReadDictionStringString; only the container and
// the duplicate rule differ.
PacketSortedDictionary<std::string, std::string> DynamicPacket::PackReadSortedDictionStringString() { return ReadSortedDiction<std::string, std::string>(); }
PacketSortedDictionary<uint16_t, int8_t> DynamicPacket::PackReadSortedDictionUInt16SByte() { return ReadSortedDiction<uint16_t, int8_t>(); }
PacketSortedDictionary<uint32_t, int8_t> DynamicPacket::PackReadSortedDictionUInt32SByte() { return ReadSortedDiction<uint32_t, int8_t>(); }
PacketSortedDictionary<uint32_t, uint16_t> DynamicPacket::PackReadSortedDictionUInt32UInt16() { return ReadSortedDiction<uint32_t, uint16_t>(); }
PacketSortedDictionary<uint32_t, uint32_t> DynamicPacket::PackReadSortedDictionUInt32UInt32() { return ReadSortedDiction<uint32_t, uint32_t>(); }
PacketSortedDictionary<uint64_t, int32_t> DynamicPacket::PackReadSortedDictionUInt64Int32() { return ReadSortedDiction<uint64_t, int32_t>(); }
PacketSortedDictionary<uint64_t, int8_t> DynamicPacket::PackReadSortedDictionUInt64SByte() { return ReadSortedDiction<uint64_t, int8_t>(); }

// Spells out its own body because ReadDiction would apply Replace, and this dictionary must fail
// on a repeated key. Each value is itself a vector of strings, read through the vector form of
// ReadEntries.
PacketDictionary<std::string, std::vector<std::string>> DynamicPacket::PackReadDictionStringStrings() {
    PacketDictionary<std::string, std::vector<std::string>> out;
    ReadEntries<std::string, std::vector<std::string>>(out, DuplicateRule::Fail);
    return out;
}

// --- fill forms --------------------------------------------------------------------

void DynamicPacket::PackRead(PacketDictionary<int32_t, int32_t>& dict) {
    // Removes the caller's old entries first, so the result holds only what the packet gives and
    // an old key cannot collide with a new one under Fail. If reading then throws, the old entries
    // are already gone.
    dict.clear();
    ReadEntries<int32_t, int32_t>(dict, DuplicateRule::Fail);
}
void DynamicPacket::PackRead(PacketDictionary<uint32_t, uint32_t>& dict) {
    dict.clear();
    ReadEntries<uint32_t, uint32_t>(dict, DuplicateRule::Fail);
}
// The sorted overload keeps the same clear-then-read order as the unsorted one; the type of the
// argument alone selects between them.
void DynamicPacket::PackRead(PacketSortedDictionary<int32_t, int32_t>& dict) {
    dict.clear();
    ReadEntries<int32_t, int32_t>(dict, DuplicateRule::Fail);
}
void DynamicPacket::PackRead(PacketSortedDictionary<uint32_t, uint32_t>& dict) {
    dict.clear();
    ReadEntries<uint32_t, uint32_t>(dict, DuplicateRule::Fail);
}
// Does not clear dict, unlike the integer overloads above: entries the caller already has are
// still there when ReadEntries runs with the Fail rule. A caller that wants only the packet's
// entries has to pass an empty dictionary.
void DynamicPacket::PackRead(PacketDictionary<std::string, std::string>& dict) {
    ReadEntries<std::string, std::string>(dict, DuplicateRule::Fail);
}
// The sorted string overload does not clear either, so the same care applies when a dictionary is
// used again.
void DynamicPacket::PackRead(PacketSortedDictionary<std::string, std::string>& dict) {
    ReadEntries<std::string, std::string>(dict, DuplicateRule::Fail);
}

// --- writers -------------------------------------------------------------------------

void DynamicPacket::PackWrite(const PacketDictionary<uint8_t, std::string>& diction) { WriteEntries<uint8_t, VarText>(diction); }
// The writers are chosen by the exact dictionary type, and each names its packet forms explicitly.
// The choice matters most for strings, where std::string in memory can be written as either
// VarText or WideText.
void DynamicPacket::PackWrite(const PacketDictionary<uint8_t, uint32_t>& diction) { WriteEntries<uint8_t, uint32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<int32_t, int32_t>& diction) { WriteEntries<int32_t, int32_t>(diction); }
// Text values go out as WideText here, whereas the dictionaries with one-byte keys write theirs as
// VarText.
void DynamicPacket::PackWrite(const PacketDictionary<int32_t, std::string>& diction) { WriteEntries<int32_t, WideText>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<int32_t, uint32_t>& diction) { WriteEntries<int32_t, uint32_t>(diction); }
// VarText again, as for the uint8_t keys; the signedness of the key does not change the text form.
void DynamicPacket::PackWrite(const PacketDictionary<int8_t, std::string>& diction) { WriteEntries<int8_t, VarText>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<int8_t, uint32_t>& diction) { WriteEntries<int8_t, uint32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<int8_t, uint64_t>& diction) { WriteEntries<int8_t, uint64_t>(diction); }
// Keys and values are both written as WideText, so both template arguments must change together if
// the text form ever does.
void DynamicPacket::PackWrite(const PacketDictionary<std::string, std::string>& diction) { WriteEntries<WideText, WideText>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, int32_t>& diction) { WriteEntries<uint32_t, int32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, int8_t>& diction) { WriteEntries<uint32_t, int8_t>(diction); }
// WideText values, as with int32_t keys.
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, std::string>& diction) { WriteEntries<uint32_t, WideText>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, uint32_t>& diction) { WriteEntries<uint32_t, uint32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, uint64_t>& diction) { WriteEntries<uint32_t, uint64_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint32_t, uint16_t>& diction) { WriteEntries<uint32_t, uint16_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint64_t, int32_t>& diction) { WriteEntries<uint64_t, int32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint64_t, int8_t>& diction) { WriteEntries<uint64_t, int8_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint64_t, uint32_t>& diction) { WriteEntries<uint64_t, uint32_t>(diction); }
// The 16-bit key is written as such and not widened, so a reader must use a uint16_t key form to
// stay aligned with the entries.
void DynamicPacket::PackWrite(const PacketDictionary<uint16_t, int32_t>& diction) { WriteEntries<uint16_t, int32_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint16_t, int8_t>& diction) { WriteEntries<uint16_t, int8_t>(diction); }
void DynamicPacket::PackWrite(const PacketDictionary<uint16_t, uint32_t>& diction) { WriteEntries<uint16_t, uint32_t>(diction); }

}  // namespace lg
