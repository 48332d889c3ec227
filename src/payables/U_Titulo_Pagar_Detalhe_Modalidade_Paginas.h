#pragma once
// What each bank tab of the payment-modality screen holds, as data: its paying bank, the
// payment-form selector with its fixed list (text and the code it stands for), the header's data
// controls and the inner pages with theirs, in design order. The screen builds itself from this
// table; rules find the controls by the names it gives.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace payables::modalidade {

enum class Tipo {
    Texto,    // data edit
    Valor,    // amount edit
    Data,     // date edit
    Hora,     // time edit
    Memo,     // data memo
    Exibe,    // data label, read-only
    Escolha,  // data radio group storing the values listed
    Lista,    // lookup combo of one of the paying bank's lists, storing the code
    Marca,    // data check box (1/0)
    Grade,    // the slip-field grid
    Formas,   // the payment-form selector of a fixed list, storing the item's text
};

// The paying bank's lists a lookup combo reads.
enum class Lista { Nenhuma, Modalidade, FinalidadeDoc, CompTipoServico, FinalidadeTed };

// Which PAGFOR layout of the bank shows the tab.
enum class Leiaute { Qualquer, Cnab240, OutroQueCnab240 };

struct Controle {
    Tipo tipo;
    const char* coluna;
    std::vector<const char*> valores;
    Lista lista = Lista::Nenhuma;
    // The component's name; empty: the page's name and the column.
    const char* nome = "";
    // Bound to the payable title rather than to the payment line.
    bool doTitulo = false;
    // The panel that holds it with its caption: the layout shows and hides the panel. A name
    // that starts with '#' is a kind the page names (Pagina::paineis) or, unnamed, the page's
    // name and the kind.
    const char* painel = "";
};

using Controles = std::vector<Controle>;

// A slip page's bank of the slip: its search and registry buttons and the label of its name.
struct BancoBoleto {
    const char* pesquisa = "";
    const char* rotulo = "";
    const char* cadastro = "";
};

struct Pagina {
    const char* nome;
    const char* legenda;
    // Slip pages: the bar-code edit, its layout group and the label that shows the layout.
    const char* editBarra;
    const char* grupoLayout;
    const char* rotuloBarra;
    // Bill pages: the bar-code / typed-line group.
    const char* grupoContas;
    // Current-account pages: the supplier-bank search button.
    const char* pesquisaBanco;
    Controles controles;
    // Names this page gives the controls of a shared list, by column (the first control bound
    // to it), and the panels of a shared list, by kind.
    std::vector<std::pair<const char*, const char*>> nomes = {};
    std::vector<std::pair<const char*, const char*>> paineis = {};
    BancoBoleto boleto = {};
};

struct FormaLancamento {
    const char* texto;
    const char* codigo;
};

struct AbaBanco {
    const char* nome;
    const char* legenda;
    int banco;
    Leiaute leiaute;
    const char* seletor;
    const char* paginas;  // the inner page control
    std::vector<FormaLancamento> formas;
    Controles cabecalho;
    std::vector<Pagina> internas;
};

// The thirteen bank tabs, in page order.
const std::vector<AbaBanco>& Abas();

// The panel's name on a page: a kind ('#...') as the page names it, else the page's name and the
// kind; a plain name as it stands.
QString NomePainel(const Pagina* pagina, const QString& paginaNome, const char* painel);

// An inner page by name; null when no tab has it.
const Pagina* PaginaDe(const QString& nome);

// The caption of item i of a radio group on `coluna` storing `valores`.
QString LegendaOpcao(const QString& coluna, const std::vector<const char*>& valores, int i);
// The caption of the label beside a control on `coluna`.
QString RotuloColuna(const QString& coluna);

}  // namespace payables::modalidade
