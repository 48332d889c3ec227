#pragma once
// The texts of the e-document helpers that read the database.
namespace edoc {

// A state's time zone, as its events carry it.
inline constexpr char RetornaFusoHorarioUF_SQL[] = "SELECT e.fuso_horario FROM velmo_mat.estado e WHERE e.uf = :pUF";

}  // namespace edoc
