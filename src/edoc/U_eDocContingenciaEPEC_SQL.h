#pragma once
// The texts of the list of NF-e issued in EPEC contingency and not yet authorised.
namespace edoc {

// The NF-e in EPEC contingency (emission form 4) still in processing or rejected, and those
// handled since the list was opened (key 2), with the whole list's counters on every row.
extern const char Q_NotaEPEC_SQL[];
// One note's NF-e data generated again from its source document (commits nothing).
extern const char RegerarNFeEPEC_SQL[];

}  // namespace edoc
