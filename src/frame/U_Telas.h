#pragma once
// The names the library's screens are registered and opened under (platform::ui::ScreenRegistry),
// and the intents through which one screen asks another for something.
namespace platform::db {
class DataSet;
}

namespace velmo::telas {

inline constexpr char kFaturamento[] = "TF_Faturamento";
inline constexpr char kDistribuicaoMarchant[] = "TF_DistribuicaoMarchant";
inline constexpr char kDistribuicaoMarchantPeso[] = "TF_DistribuicaoMarchantPeso";
inline constexpr char kGeraNotaSaida[] = "TF_Gera_Nota_Saida";
inline constexpr char kDetalheRomaneio[] = "TF_Faturamento_Detalhe_Romaneio";

// Edit the current row of this list; the caller reloads the list afterwards.
struct AlteraRegistro {
    platform::db::DataSet* lista = nullptr;
};

}  // namespace velmo::telas
