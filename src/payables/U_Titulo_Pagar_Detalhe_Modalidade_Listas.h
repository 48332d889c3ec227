#pragma once
// The tabs whose payment forms come from the database (Banrisul, Safra, Sofisa, SICOOB), as data:
// by lists of form codes, the page shown and the clearing written (any line), then what a new
// line clears and defaults. A code belongs to a list when it occurs in the list's text.
#include <QString>
#include <utility>
#include <vector>

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Formas.h"

namespace payables::modalidade {

// What a new line of one group of codes clears and defaults.
struct RamoCampos {
    const char* codigos = "";
    Escritas escritas;
    bool limpaBarra = false;    // the slip page's bar-code edit emptied
    bool limpaRotulos = false;  // its bank-name and bar-code-type labels emptied
    // The forms this one keeps the bar-code type from; coming from another, it is cleared.
    const char* anteriores = nullptr;
    bool fechaGrade = false;
    Escritas padroes;
    // Clearing written ("700" or "018", the group then disabled) or emptied.
    const char* de700 = nullptr;
    const char* de018 = nullptr;
    const char* semCompensacao = nullptr;
    bool ligaCompensacao = false;
    Escritas exceto16;  // also cleared unless the code is "16"
    bool guardaCodigo = true;  // V_ModalidadePagamento remembers the code
    // Banrisul's PIX transfer: clearing "009", the account off unless "Dados Bancários", the supplier's key.
    const char* pixBanrisul = nullptr;
};

enum class Destino { Conta, Boleto, Contas, Tributo, Pix };

struct RamoAbas {
    const char* codigos;
    Destino destino;
    const char* pagina;
};

struct RegrasLista {
    int banco = 0;
    const char* seletor = "";
    const char* editBarra = "";
    const char* rotuloBanco = "";
    const char* rotuloTipo = "";
    const char* grupoCompensacao = nullptr;
    Escritas comuns;
    std::vector<RamoCampos> ramos;
    std::vector<RamoAbas> abas;
    const char* favorecido = "";
    const char* bancoConta = "";
    const char* bancoBoleto = "";
    const char* layoutContas = "";
    // Current-account page: the codes that disable the clearing group, the clearing they write.
    const char* compDesligada = nullptr;
    std::vector<std::pair<const char*, const char*>> compEscrita;
    bool compNaInsercaoTambem = false;  // written on a new line too, not only an edited one
    bool compLimpaResto = false;        // the page's other codes empty it
    bool limpaAoAbrir = false;          // a new line starts without clearing and key kind
    const char* periodo8 = nullptr;     // "Exercício (DDMMAAAA)", else "(MMAAAA)"
    const char* tributoMostra = nullptr;  // the codes whose tax page shows reference and payment code
};

bool NaLista(const QString& codigo, const char* lista);
const std::vector<RegrasLista>& RegrasListas();
const RegrasLista* RegrasListaDe(int banco);

}  // namespace payables::modalidade
