#pragma once
// How each paying bank's tab lays itself out for the form of payment, as data: per code, the
// page made active and visible, the favoured party's panels, the tax panels shown, the period
// caption and further effects; after the rows, the entries each code enables or shows. One
// routine of the screen reads these tables.
#include <QString>

#include <vector>

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

namespace payables::modalidade {

// The tax panels a tax page holds, each the panel of its columns (Paginas: the kinds '#...').
enum class Painel { Periodo, Receita, OutrasEntidades, Parcela, InscricaoEstadual, DividaAtiva, FGTS, Honorario,
                    CodigoPagamento, Referencia, TipoServico, TipoDocumento };
// The kind's name on the pages ("#Periodo").
const char* TipoPainel(Painel p);

enum Efeito : unsigned {
    GradeBoleto = 1u << 0,        // the slip-field grid is loaded after the page change
    Fgts = 1u << 1,               // the tax page and the FGTS panel also with PAGAMENTO_FGTS 1; "98" with 0
    Finalidade98 = 1u << 2,       // FINALIDADE_DOC "98", on every run
    CodigoBarraB = 1u << 3,       // the bill page reads a bar code
    PixChave = 1u << 4,           // key kind and key enabled, QR code disabled
    PixQr = 1u << 5,              // the other way round
    ReferenciaLiga = 1u << 6,     // the tax page's reference number enabled
    ReferenciaDesliga = 1u << 7,  // and disabled
    PaginaVisivel = 1u << 8,      // the inner page control made visible
    Documento05 = 1u << 9,        // a new line: TIPO_DOCUMENTO "05"
    CampoLivreC = 1u << 10,       // a new line: CAMPO_LIVRE "C"
    ContaDDA = 1u << 11,          // Panel14 shown for a favoured bank other than 237
    LegendaForma = 1u << 12,      // the page takes the chosen form's text as its caption
    LegendaTributo = 1u << 13,    // the same after "Tributos e Impostos SEM código de barras - "
};

struct LinhaLeiaute {
    const char* codigos;  // the codes, separated by blanks
    const char* aba;      // the page made visible (and active)
    int favorecido = -1;  // the favoured-party panel: 1 shown, 0 hidden, -1 unchanged
    int dados = -1;       // the favoured-account panel, likewise
    std::vector<Painel> paineis = {};  // the tax panels shown; the bank's others are hidden
    const char* periodo = nullptr;     // the period label's caption; null: unchanged
    unsigned efeitos = 0;
    const char* legenda = nullptr;  // the page's caption; null: unchanged
    int observacao = -1;            // the title's observation panel: 1 shown, 0 hidden
    std::vector<const char*> mostra = {}, oculta = {};
    std::vector<const char*> abasOcultas = {};  // empty: every other page of the bank
    bool ativa = true;
};

// Entries the form of payment allows, after the rows, whatever the code.
enum class Regra { HabilitaSe, HabilitaSeNao, MostraSe, MostraSeNao };
struct Habilitacao {
    const char* controle;
    int item;  // a radio group's entry; -1: the whole control (with its caption)
    Regra regra;
    const char* codigos;  // "-" stands for no code
};

struct LeiauteBanco {
    int banco;
    Leiaute leiaute;
    const char* aba;      // the bank's tab
    const char* paginas;  // its page control
    std::vector<const char*> abas;
    const char* favorecido;  // the panels the rows' 1 / 0 name
    const char* dados;
    const char* tributo;  // the tax page ("" none)
    std::vector<Painel> paineis;
    const char* grupoBoleto;  // the slip layout group the grid reads
    std::vector<LinhaLeiaute> linhas;
    std::vector<Habilitacao> habilitacoes;
    // The PIX page's key kind, key, QR code and service group with the entry a PIX form sets.
    const char *pixTipo = "", *pixChave = "", *pixQr = "", *pixServico = "";
    int pixItem = -1;
};

const std::vector<LeiauteBanco>& LeiautesBanco();
// The row of a bank for a code; null when the code is not listed.
const LinhaLeiaute* LinhaDe(const LeiauteBanco& b, const QString& codigo);
// Whether a code is among codes separated by blanks ("-" stands for no code).
bool TemCodigo(const char* codigos, const QString& codigo);

// What a new line's favoured party follows: per paying bank, the panel (or tab) whose hiding
// empties the name, and the one whose hiding empties the person kind and CNPJ/CPF.
struct PaineisFavorecido {
    int banco;
    Leiaute leiaute;
    const char* nome;
    const char* documento;
};
const std::vector<PaineisFavorecido>& FavorecidoPorBanco();
// The panels and tabs whose showing gives a new line the supplier's name, and its CNPJ/CPF.
const std::vector<const char*>& PaineisNomeFornecedor();
const std::vector<const char*>& PaineisDocumentoFornecedor();

}  // namespace payables::modalidade
