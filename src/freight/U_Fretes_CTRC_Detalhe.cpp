/*
 * Builds and runs the edit screen of one freight bill: three pages of controls bound to the bill's
 * dataset, each coded field with a search button and an exit that looks the code up. FormShow
 * fills a new bill with starting values, or replays the exits of a stored one so that its labels
 * match its codes. A search writes the chosen code into the bill and then runs the same exit that
 * typing does. Price, weight and charges flow through the subtotal into base, ICMS and total. The
 * company, its parameters and the rural property query come from the list form, so the list must
 * exist while this screen is used.
 */
#include "freight/U_Fretes_CTRC_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe_SQL.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;

namespace {

// Captions in this source carry accents and are UTF-8, so they pass through here; reading them as
// Latin-1 would split each accented letter in two. Component and column names are plain ASCII and
// use fromLatin1 directly.
QString textoUtf8(const char* t) { return QString::fromUtf8(t); }

// The colour of a switched-off field.
QColor corInativa() { return QColor(0xD4, 0xD0, 0xC8); }

// Enables or disables a field and recolours it in the same step, so that a locked field can be
// told apart at a glance. Calling setEnabled alone on such a field would leave the colour of its
// former state.
void ligaCampo(QWidget* w, bool on) {
    w->setEnabled(on);
    SetColor(w, on ? clWindow() : corInativa());
}

// Blanks count as empty, so a column holding only spaces is treated like a null one. campoZero
// relies on this test running first: the decimal is read only from a field that has some text.
bool campoVazio(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
// A code field counts as 0 when empty, as the screen's exits read it.
bool campoZero(const Field& f) { return campoVazio(f) || f.AsDecimal().sign() == 0; }

// Gives null the empty text, the form in which it can be compared with a field's AsString.
// PrecoFreteExit depends on this when no price was noted before.
QString valorTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// One page's grid of captions and fields, filled left to right.
class Grade {
public:
    // Installs the layout on the parent widget at once, so one Grade is made for each parent. The
    // object itself is a short-lived cursor: it may go out of scope after the page is filled,
    // since the layout and the controls belong to the widgets.
    Grade(QWidget* pai, DataSource* ds) : pai_(pai), ds_(ds), g_(new QGridLayout(pai)) {
        g_->setContentsMargins(6, 6, 6, 6);
        g_->setHorizontalSpacing(6);
        g_->setVerticalSpacing(3);
    }
    QGridLayout* layout() const { return g_; }
    // Moves the cursor to the start of the next row. The cursor already begins on row 0, so this
    // is called between rows and not before the first one.
    void linha() {
        ++linha_;
        coluna_ = 0;
    }
    // Places a caption in one cell and moves the cursor one column on. Captions take a single cell
    // even when the field beside them spans several.
    Label* rotulo(const char* nome, const char* t) {
        auto* l = new Label(pai_, QString::fromLatin1(nome), textoUtf8(t));
        g_->addWidget(l, linha_, coluna_++);
        return l;
    }
    // Creates a bound field at the cursor and moves past the columns it spans. A width of 0 leaves
    // the field free to stretch. The type parameter chooses the kind of editor, for instance
    // DBDateEdit for a date, without changing how it is placed.
    template <class E = DBEdit>
    E* edit(const char* nome, const char* campo, int largura = 0, int colunas = 1) {
        auto* e = new E(pai_, QString::fromLatin1(nome), ds_, QString::fromLatin1(campo));
        if (largura) e->setFixedWidth(largura);
        g_->addWidget(e, linha_, coluna_, 1, colunas);
        coluna_ += colunas;
        return e;
    }
    // A caption and a field.
    template <class E = DBEdit>
    E* campo(const char* rot, const char* nome, const char* coluna, int largura = 0, int colunas = 1) {
        // The caption is named after its field with "_Label" added. The temporary byte array lives
        // until the call ends, long enough for rotulo to copy the name into a QString.
        rotulo((QByteArray(nome) + "_Label").constData(), rot);
        return edit<E>(nome, coluna, largura, colunas);
    }
    // A code field with its search button in one cell.
    DBEdit* codigo(const char* rot, const char* nome, const char* coluna, const char* botao, SpeedButton*& b, int largura = 70) {
        // The edit and its button share one small container, so a coded field counts as two grid
        // cells, caption and container. In the sender's box the first row is therefore code (2),
        // check box (1) and property code (2), five cells in all, which is why the name below has
        // a caption and a span of 4. The button is handed back through b for the caller's member.
        rotulo((QByteArray(nome) + "_Label").constData(), rot);
        auto* caixa = new QWidget(pai_);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* e = new DBEdit(caixa, QString::fromLatin1(nome), ds_, QString::fromLatin1(coluna));
        e->setFixedWidth(largura);
        b = new SpeedButton(caixa, QString::fromLatin1(botao), QStringLiteral("..."));
        b->setFixedWidth(24);
        h->addWidget(e);
        h->addWidget(b);
        h->addStretch();
        g_->addWidget(caixa, linha_, coluna_++);
        return e;
    }
    // An empty label that an exit fills later. The minimum width keeps its place visible while it
    // has no text.
    Label* mostra(const char* nome, int colunas = 1) {
        auto* l = new Label(pai_, QString::fromLatin1(nome), QString());
        l->setMinimumWidth(60);
        g_->addWidget(l, linha_, coluna_, 1, colunas);
        coluna_ += colunas;
        return l;
    }
    // Places a widget made elsewhere, such as a radio panel or a lookup box, and moves the cursor
    // past it as the other helpers do.
    void ocupa(QWidget* w, int colunas = 1) {
        g_->addWidget(w, linha_, coluna_, 1, colunas);
        coluna_ += colunas;
    }
    // Call after the last field. The row below the last one and a new column to the right take the
    // spare space, so the fields stay packed at the top left when the window grows.
    void fim() {
        g_->setRowStretch(linha_ + 1, 1);
        g_->setColumnStretch(g_->columnCount(), 1);
    }

private:
    QWidget* pai_;
    DataSource* ds_;
    QGridLayout* g_;
    int linha_ = 0, coluna_ = 0;
};

// Builds a radio group from pairs of caption and stored value. Both lists are filled in the same
// order, because the caption at a position is matched with the value at that position; the
// position itself is not what the column holds. The third choice of "Frete", for instance, stores
// 3 and not 2.
DBRadioGroup* grupoRadio(QWidget* pai, const char* nome, const char* titulo, DataSource* ds, const char* campo,
                    std::initializer_list<std::pair<const char*, const char*>> itens) {
    auto* r = new DBRadioGroup(pai, QString::fromLatin1(nome), textoUtf8(titulo), ds, QString::fromLatin1(campo));
    QStringList rotulos, valores;
    for (auto [rot, valor] : itens) {
        rotulos << textoUtf8(rot);
        valores << QString::fromLatin1(valor);
    }
    r->Values = valores;
    r->SetItems(rotulos);
    return r;
}

// A combo whose choices come from a list query. It shows "Descrição" and stores "Código" in the
// bill's column, so a query used as its source must return columns under exactly these accented
// names.
DBLookupComboBox* listaFixa(QWidget* pai, const char* nome, DataSource* ds, const char* campo, DataSource* itens) {
    auto* c = new DBLookupComboBox(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    c->ListSource = itens;
    c->KeyField = QStringLiteral("Código");
    c->ListField = QStringLiteral("Descrição");
    return c;
}

GroupBox* caixaGrupo(QWidget* pai, const char* nome, const char* titulo) {
    return new GroupBox(pai, QString::fromLatin1(nome), textoUtf8(titulo));
}

// The search of a coded field: its dialog (1: word search on :WordSearch, 2: the newer dialog),
// its statement, result and search columns, where the focus goes and what follows a choice.
enum class FocoBusca { Antes, Depois, Fica };
// One row of the table in Pesquisa. For dialog 1 the search column is not used. An empty saida
// means that nothing follows the choice, and saidaSempre runs the exit even when the dialog was
// closed without a choice.
struct Busca {
    SpeedButton* botao;
    DBEdit* campo;
    int dialogo;
    const char* sql;
    int resultado, coluna;
    FocoBusca foco;
    std::function<void()> saida;
    bool saidaSempre = false;
};

}  // namespace

// Builds the controls first and attaches the handlers at the end, when every control they capture
// exists. No bill is read here: the list queries are opened and the labels filled in FormShow,
// each time the screen is shown.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(Form* owner, TF_Fretes_CTRC* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Fretes"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Fretes_CTRC_Detalhe = this;
    DS_Frete = new DataSource(this, QStringLiteral("DS_Frete"));
    ListSource = DS_Frete;
    auto* ds = DS_Frete;

    auto consulta = [this](const char* nome, const char* sql) { return velmo::CriaConsulta(this, nome, sql); };
    Q_ResponsavelSeguro = consulta("Q_ResponsavelSeguro", Q_ResponsavelSeguro_SQL);
    Q_UnidadeMedida = consulta("Q_UnidadeMedida", Q_UnidadeMedida_SQL);
    Q_FreteCTRCNota = consulta("Q_FreteCTRCNota", Q_FreteCTRCNota_SQL);
    velmo::LigaAtualizacao(*Q_FreteCTRCNota, UpdFreteCTRCNota, UpdFreteCTRCNota_Insert_SQL, UpdFreteCTRCNota_Modify_SQL,
                           UpdFreteCTRCNota_Delete_SQL);
    // The formats are set after each opening of the notes query. Columns are looked up with
    // FindField and skipped when absent, so a change in the statement's column list does not stop
    // the notes from opening. An amount such as 1234.5 is shown with a thousands separator and two
    // decimals.
    Q_FreteCTRCNota->AfterOpen = [](platform::db::DataSet& d) {
        for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_FreteCTRCNota = new DataSource(this, QStringLiteral("DS_FreteCTRCNota"), Q_FreteCTRCNota);
    auto* dsResponsavel = new DataSource(this, QStringLiteral("DS_ResponsavelSeguro"), Q_ResponsavelSeguro);
    auto* dsUnidade = new DataSource(this, QStringLiteral("DS_UnidadeMedida"), Q_UnidadeMedida);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1);
    TabSheet_CTRC = PageControl1->AddPage(QStringLiteral("TabSheet_CTRC"), QStringLiteral("&CTRC"));
    TabSheet_DadosAdicionais = PageControl1->AddPage(QStringLiteral("TabSheet_DadosAdicionais"), QStringLiteral("Dados Adicionais"));
    TabSheet_NotaFiscal = PageControl1->AddPage(QStringLiteral("TabSheet_NotaFiscal"), QStringLiteral("&Nota Fiscal Transportada"));

    // ---- "&CTRC" ----
    auto* pagina = new QGridLayout(TabSheet_CTRC);
    pagina->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new QWidget(TabSheet_CTRC);
    {
        Grade g(cabecalho, ds);
        DBEdit_IdFrete = g.campo("Código", "DBEdit_IdFrete", "ID_FRETE_CTRC", 80);
        // The key is given by FormShow to a new bill and is not typed.
        DBEdit_IdFrete->SetReadOnly(true);
        DBEdit_NumeroCTRC = g.campo("Número", "DBEdit_NumeroCTRC", "NUMERO_CTRC", 80);
        DBEdit_NumeroCTRC->SetCharCase(CharCase::Upper);
        DBEdit_Serie = g.campo("Série", "DBEdit_Serie", "SERIE", 40);
        DBDateEdit_Emissao = g.campo<DBDateEdit>("Emissão", "DBDateEdit_Emissao", "DATA_EMISSAO", 95);
        DBDateEdit_Retorno = g.campo<DBDateEdit>("Retorno", "DBDateEdit_Retorno", "DATA_RETORNO", 95);
        DBDateEdit_PrevisaoEntrega = g.campo<DBDateEdit>("Previsão Entrega", "DBDateEdit_PrevisaoEntrega", "DATA_PREVISAO_ENTREGA", 95);
        g.linha();
        auto* radios = new QWidget(cabecalho);
        auto* h = new QHBoxLayout(radios);
        h->setContentsMargins(0, 0, 0, 0);
        // The stored values are 0, 1 and 3. They go on as QuemPaga to Frete_Natureza_Operacao,
        // which accepts 0 to 3 and is given -1 while no choice has been made.
        RG_QuemPaga = grupoRadio(radios, "RG_QuemPaga", "Frete", ds, "QUEMPAGA", {{"Pago", "0"}, {"A Pagar", "1"}, {"Outros", "3"}});
        RG_TipoPreco = grupoRadio(radios, "RG_TipoPreco", "Tipo de Frete ", ds, "TIPO_PRECO", {{"Carne", "1"}, {"Farinha", "2"}, {"Sebo", "3"}});
        RG_TipoViagem = grupoRadio(radios, "RG_TipoViagem", "Tipo Viagem", ds, "TIPO_VIAGEM", {{"Ida", "I"}, {"Volta", "V"}});
        RG_TipoServico = grupoRadio(radios, "RG_TipoServico", "Tipo Serviço", ds, "TIPO_SERVICO", {{"Normal", "0"}, {"Subcontratação", "1"}});
        for (QWidget* r : {static_cast<QWidget*>(RG_QuemPaga), static_cast<QWidget*>(RG_TipoPreco), static_cast<QWidget*>(RG_TipoViagem),
                           static_cast<QWidget*>(RG_TipoServico)})
            h->addWidget(r);
        h->addStretch();
        g.ocupa(radios, 12);
        g.fim();
    }
    pagina->addWidget(cabecalho, 0, 0, 1, 2);

    auto* remetente = caixaGrupo(TabSheet_CTRC, "GroupBox_Remetente", " Remetente ");
    {
        Grade g(remetente, ds);
        DBEdit_Remetente = g.codigo("Entidade", "DBEdit_Remetente", "ID_ENTIDADE_REMETENTE", "B_Remetente", B_Remetente);
        DBCheckBox_PrRuralRemet = new DBCheckBox(remetente, QStringLiteral("DBCheckBox_PrRuralRemet"), QStringLiteral("Pr. Rural"), ds,
                                                 QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"));
        g.ocupa(DBCheckBox_PrRuralRemet);
        DBEdit_PropriedadeRemet = g.codigo("Propriedade", "DBEdit_PropriedadeRemet", "ID_PROPRIEDADE_REMETENTE", "B_PropriedadeRemet",
                                           B_PropriedadeRemet);
        g.linha();
        g.rotulo("Label_NomeRemet_Tit", "Nome");
        Label_NomeRemet = g.mostra("Label_NomeRemet", 4);
        g.linha();
        g.rotulo("Label_EnderecoRemet_Tit", "Endereço");
        Label_EnderecoRemet = g.mostra("Label_EnderecoRemet", 4);
        g.linha();
        g.rotulo("Label_CidadeRemet_Tit", "Cidade");
        Label_CidadeRemet = g.mostra("Label_CidadeRemet", 2);
        g.rotulo("Label_UFRemet_Tit", "UF");
        Label_UFRemet = g.mostra("Label_UFRemet");
        g.linha();
        g.rotulo("Label_CNPJRemet_Tit", "CNPJ");
        Label_CNPJRemet = g.mostra("Label_CNPJRemet", 2);
        g.rotulo("Label_InscRemet_Tit", "Insc. Est.");
        Label_InscRemet = g.mostra("Label_InscRemet");
        g.fim();
    }
    pagina->addWidget(remetente, 1, 0);

    auto* destinatario = caixaGrupo(TabSheet_CTRC, "GroupBox_Destinatario", " Destinatário ");
    {
        Grade g(destinatario, ds);
        DBEdit_Destinatario = g.codigo("Entidade", "DBEdit_Destinatario", "ID_ENTIDADE_DESTINATARIO", "B_Destinatario", B_Destinatario);
        DBCheckBox_PrRuralDest = new DBCheckBox(destinatario, QStringLiteral("DBCheckBox_PrRuralDest"), QStringLiteral("Pr. Rural"), ds,
                                                QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"));
        g.ocupa(DBCheckBox_PrRuralDest);
        DBEdit_PropriedadeDest = g.codigo("Propriedade", "DBEdit_PropriedadeDest", "ID_PROPRIEDADE_DESTINATARIO", "B_PropriedadeDest",
                                          B_PropriedadeDest);
        g.linha();
        g.rotulo("Label_NomeDest_Tit", "Nome");
        Label_NomeDest = g.mostra("Label_NomeDest", 4);
        g.linha();
        DBEdit_EnderecoDest = g.campo("Endereço", "DBEdit_EnderecoDest", "ENDERECO_DESTINATARIO", 0, 4);
        g.linha();
        DBEdit_CidadeDest = g.campo("Cidade", "DBEdit_CidadeDest", "CIDADE_DESTINATARIO", 0, 2);
        DBEdit_UFDest = g.campo("UF", "DBEdit_UFDest", "UF_DESTINATARIO", 40);
        DBEdit_UFDest->SetCharCase(CharCase::Upper);
        g.linha();
        g.rotulo("Label_CNPJDest_Tit", "CNPJ");
        Label_CNPJDest = g.mostra("Label_CNPJDest", 2);
        g.rotulo("Label_InscDest_Tit", "Insc. Est.");
        Label_InscDest = g.mostra("Label_InscDest");
        g.fim();
    }
    pagina->addWidget(destinatario, 1, 1);

    auto* veiculo = caixaGrupo(TabSheet_CTRC, "GroupBox_Veiculo", " Veículo ");
    {
        Grade g(veiculo, ds);
        DBEdit_Veiculo = g.codigo("Código Veículo", "DBEdit_Veiculo", "CODIGO_VEICULO", "B_Veiculo", B_Veiculo);
        DBEdit_DescricaoVeiculo = g.edit("DBEdit_DescricaoVeiculo", "DESCRICAO_VEICULO", 0, 3);
        // Read-only because VeiculoExit writes this text from the code. The carrier's and the
        // driver's names below are filled in the same way by their own exits.
        DBEdit_DescricaoVeiculo->SetReadOnly(true);
        g.linha();
        DBEdit_Marca = g.campo("Marca", "DBEdit_Marca", "MARCA_VEICULO", 130);
        DBEdit_Marca->SetCharCase(CharCase::Upper);
        DBEdit_Placa = g.campo("Placa", "DBEdit_Placa", "PLACA", 90);
        DBEdit_Placa->SetCharCase(CharCase::Upper);
        g.linha();
        DBEdit_UFPlaca = g.codigo("UF Placa", "DBEdit_UFPlaca", "UF_PLACA_V", "B_UFPlaca", B_UFPlaca, 40);
        DBEdit_UFPlaca->SetCharCase(CharCase::Upper);
        DBEdit_PlacaCarreta = g.campo("Placa Carreta", "DBEdit_PlacaCarreta", "PLACA_CARRETA", 90);
        DBEdit_PlacaCarreta->SetCharCase(CharCase::Upper);
        g.linha();
        DBEdit_CidadePlaca = g.codigo("Cidade Placa", "DBEdit_CidadePlaca", "ID_CIDADE_PLACA", "B_CidadePlaca", B_CidadePlaca);
        Label_CidadePlaca = g.mostra("Label_CidadePlaca", 2);
        Label_UFCidadePlaca = g.mostra("Label_UFCidadePlaca");
        g.linha();
        DBEdit_Transportadora = g.codigo("Transportadora", "DBEdit_Transportadora", "TRANSPORTADORA", "B_Transportadora", B_Transportadora);
        DBEdit_RazaoTransportadora = g.edit("DBEdit_RazaoTransportadora", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 3);
        DBEdit_RazaoTransportadora->SetReadOnly(true);
        g.linha();
        DBEdit_Motorista = g.codigo("Motorista", "DBEdit_Motorista", "CODIGO_MOTORISTA", "B_Motorista", B_Motorista);
        DBEdit_NomeMotorista = g.edit("DBEdit_NomeMotorista", "NOME_MOTORISTA", 0, 3);
        DBEdit_NomeMotorista->SetReadOnly(true);
        g.linha();
        DBEdit_Viagem = g.codigo("Viagem", "DBEdit_Viagem", "ID_VIAGEM_TRANSPORTADORA", "B_Viagem", B_Viagem);
        g.fim();
    }
    pagina->addWidget(veiculo, 2, 0);

    auto* composicao = caixaGrupo(TabSheet_CTRC, "GroupBox_Composicao", " Composição do Frete ");
    {
        Grade g(composicao, ds);
        DBEdit_PrecoFrete = g.codigo("Preço Frete", "DBEdit_PrecoFrete", "ID_PRECO_FRETE", "B_PrecoFrete", B_PrecoFrete);
        Label_DescricaoPreco = g.mostra("Label_DescricaoPreco", 2);
        g.rotulo("Label_ValorTonelada_Tit", "Valor / Tonelada");
        Label_ValorTonelada = g.mostra("Label_ValorTonelada");
        g.linha();
        DBEdit_PesoFrete = g.campo<DBNumberEdit>("Peso Frete", "DBEdit_PesoFrete", "PESO_FRETE", 100);
        DBEdit_Subtotal = g.campo<DBCurrencyEdit>("Subtotal", "DBEdit_Subtotal", "VALOR_SUBTOTAL", 100);
        DBEdit_SecCat = g.campo<DBCurrencyEdit>("Sec/Cat", "DBEdit_SecCat", "VALOR_SEC_CAT", 100);
        g.linha();
        DBEdit_Despesas = g.campo<DBCurrencyEdit>("Despesas", "DBEdit_Despesas", "VALOR_DESPESAS", 100);
        DBEdit_Pedagio = g.campo<DBCurrencyEdit>("Pedágio", "DBEdit_Pedagio", "VALOR_PEDAGIO", 100);
        DBEdit_Outros = g.campo<DBCurrencyEdit>("Outros", "DBEdit_Outros", "VALOR_OUTROS", 100);
        g.linha();
        DBEdit_BaseCalculo = g.campo<DBCurrencyEdit>("Base Cálculo", "DBEdit_BaseCalculo", "BASE_CALCULO", 100);
        DBEdit_Aliquota = g.campo<DBCurrencyEdit>("Alíquota", "DBEdit_Aliquota", "ALIQUOTA", 100);
        DBEdit_ValorICMS = g.campo<DBCurrencyEdit>("Valor ICMS", "DBEdit_ValorICMS", "VALOR_ICMS", 100);
        g.linha();
        DBEdit_SituacaoICMS = g.codigo("Sit. Trib. ICMS", "DBEdit_SituacaoICMS", "SITUACAO_TRIBUTACAO_ICMS", "B_SituacaoICMS", B_SituacaoICMS);
        DBEdit_AliquotaReducao = g.campo<DBCurrencyEdit>("Alíq. Redução", "DBEdit_AliquotaReducao", "ALIQUOTA_REDUCAO", 100);
        g.linha();
        DBEdit_ValorTotal = g.campo<DBCurrencyEdit>("Total Prestação", "DBEdit_ValorTotal", "VALOR_TOTAL", 100);
        DBEdit_CFOP = g.codigo("CFOP", "DBEdit_CFOP", "CODIGO_NATUREZA_OPERACAO", "B_CFOP", B_CFOP);
        g.fim();
    }
    pagina->addWidget(composicao, 2, 1);

    auto* consignatario = caixaGrupo(TabSheet_CTRC, "GroupBox_Consignatario", "Consignatário");
    {
        Grade g(consignatario, ds);
        DBEdit_Consignatario = g.codigo("Entidade", "DBEdit_Consignatario", "ID_ENTIDADE_CONSIGNATARIO", "B_Consignatario", B_Consignatario);
        DBEdit_NomeConsig = g.edit("DBEdit_NomeConsig", "NOME_CONSIGNATARIO", 0, 3);
        DBEdit_CNPJConsig = g.campo("CNPJ", "DBEdit_CNPJConsig", "CPF_CNPJ_CONSIGNATARIO", 140);
        DBEdit_InscConsig = g.campo("Insc. Est.", "DBEdit_InscConsig", "RG_INSC_CONSIGNATARIO", 120);
        // These three come from the entity register through ConsignatarioExit. The consignee's
        // address fields below stay open, so a typed address can differ from the register.
        for (DBEdit* e : {DBEdit_NomeConsig, DBEdit_CNPJConsig, DBEdit_InscConsig}) e->SetReadOnly(true);
        g.linha();
        DBEdit_EnderecoConsig = g.campo("Endereço", "DBEdit_EnderecoConsig", "ENDERECO_CONSIGNATARIO", 0, 4);
        DBEdit_CidadeConsig = g.campo("Cidade", "DBEdit_CidadeConsig", "CIDADE_CONSIGNATARIO", 0);
        DBEdit_UFConsig = g.campo("UF", "DBEdit_UFConsig", "UF_CONSIGNATARIO", 40);
        g.fim();
    }
    pagina->addWidget(consignatario, 3, 0, 1, 2);
    pagina->setRowStretch(4, 1);

    // ---- "Dados Adicionais" ----
    {
        auto* coluna = new QVBoxLayout(TabSheet_DadosAdicionais);
        auto* locais = new QWidget(TabSheet_DadosAdicionais);
        Grade g(locais, ds);
        DBEdit_CidadeColeta = g.codigo("Local de Coleta", "DBEdit_CidadeColeta", "ID_CIDADE_COLETA", "B_CidadeColeta", B_CidadeColeta);
        Label_CidadeColeta = g.mostra("Label_CidadeColeta", 2);
        Label_UFColeta = g.mostra("Label_UFColeta");
        g.linha();
        DBEdit_CidadeEntrega = g.codigo("Local de Entrega", "DBEdit_CidadeEntrega", "ID_CIDADE_ENTREGA", "B_CidadeEntrega", B_CidadeEntrega);
        Label_CidadeEntrega = g.mostra("Label_CidadeEntrega", 2);
        Label_UFEntrega = g.mostra("Label_UFEntrega");
        g.linha();
        g.rotulo("Label_Observacao", "Observação");
        DBMemo_Observacao = new DBMemo(locais, QStringLiteral("DBMemo_Observacao"), ds, QStringLiteral("OBSERVACAO"));
        // B_ObservacaoPadraoClick has its own length test, which has to be looked at again if this
        // limit changes.
        DBMemo_Observacao->SetMaxLength(200);
        DBMemo_Observacao->setFixedHeight(80);
        g.ocupa(DBMemo_Observacao, 3);
        auto* botoes = new QWidget(locais);
        auto* vb = new QVBoxLayout(botoes);
        vb->setContentsMargins(0, 0, 0, 0);
        B_ObservacaoPadrao = new SpeedButton(botoes, QStringLiteral("B_ObservacaoPadrao"), QStringLiteral("Insere Observação Padrão (F8)"));
        B_CondicoesEspeciais = new SpeedButton(botoes, QStringLiteral("B_CondicoesEspeciais"), QStringLiteral("Condições Especiais"));
        B_CondicoesEspeciais->setToolTip(QStringLiteral("Condições Especiais de Transpoortes"));
        vb->addWidget(B_ObservacaoPadrao);
        vb->addWidget(B_CondicoesEspeciais);
        vb->addStretch();
        g.ocupa(botoes);
        g.fim();
        coluna->addWidget(locais);
        auto* seguro = caixaGrupo(TabSheet_DadosAdicionais, "GroupBox_Seguradora", "Seguradora");
        Grade s(seguro, ds);
        DBEdit_RNTRC = s.campo("RNTRC", "DBEdit_RNTRC", "NUMERO_RNTRC", 120);
        DBEdit_Seguradora = s.campo("Seguradora", "DBEdit_Seguradora", "SEGURADORA", 220);
        s.linha();
        DBEdit_Apolice = s.campo("Apólice", "DBEdit_Apolice", "NUMERO_APOLICE", 120);
        DBEdit_Averbacao = s.campo("Averbação", "DBEdit_Averbacao", "AVERBACAO", 220);
        s.linha();
        s.rotulo("Label_ResponsavelSeguro", "Responsável Seguro");
        DBLookup_ResponsavelSeguro = listaFixa(seguro, "DBLookup_ResponsavelSeguro", ds, "RESPONSAVEL_SEGURO", dsResponsavel);
        s.ocupa(DBLookup_ResponsavelSeguro);
        s.fim();
        coluna->addWidget(seguro);
        coluna->addStretch();
    }

    // ---- "&Nota Fiscal Transportada" ----
    {
        auto* coluna = new QVBoxLayout(TabSheet_NotaFiscal);
        GroupBox_Mercadoria = caixaGrupo(TabSheet_NotaFiscal, "GroupBox_Mercadoria", " Mercadoria Transportada ");
        Grade g(GroupBox_Mercadoria, ds);
        DBEdit_NaturezaCarga = g.codigo("Natureza da Carga", "DBEdit_NaturezaCarga", "ID_NATUREZA_CARGA", "B_NaturezaCarga", B_NaturezaCarga);
        Label_NaturezaCarga = g.mostra("Label_NaturezaCarga", 3);
        g.linha();
        DBEdit_Volumes = g.campo<DBNumberEdit>("Volumes", "DBEdit_Volumes", "QTDE_VOLUMES", 80);
        DBEdit_Especie = g.campo("Espécie", "DBEdit_Especie", "ESPECIE", 120);
        DBEdit_Especie->SetCharCase(CharCase::Upper);
        g.linha();
        DBEdit_PesoFatura = g.campo<DBNumberEdit>("Peso", "DBEdit_PesoFatura", "PESO_FATURA", 100);
        DBEdit_M3Litros = g.campo<DBNumberEdit>("M3 / Litros", "DBEdit_M3Litros", "M3_LITROS", 100);
        g.linha();
        DBEdit_TotalFatura = g.campo<DBCurrencyEdit>("Valor da Mercadoria", "DBEdit_TotalFatura", "TOTAL_FATURA", 100);
        g.rotulo("Label_UnidadeMedida", "Unidade Medida");
        DBLookup_UnidadeMedida = listaFixa(GroupBox_Mercadoria, "DBLookup_UnidadeMedida", ds, "UNIDADE_MEDIDA", dsUnidade);
        g.ocupa(DBLookup_UnidadeMedida);
        g.fim();
        coluna->addWidget(GroupBox_Mercadoria);
        GroupBox_Notas = caixaGrupo(TabSheet_NotaFiscal, "GroupBox_Notas", "Dados Notas Fiscais Transportadas");
        auto* h = new QHBoxLayout(GroupBox_Notas);
        DBGrid_Notas = new DBGrid(GroupBox_Notas, QStringLiteral("DBGrid_Notas"), DS_FreteCTRCNota);
        // Notes are not edited in the grid. Adding, changing and deleting go through the note
        // form, and AbreNotas then reads the list again.
        DBGrid_Notas->ReadOnly = true;
        AddColumns(DBGrid_Notas, {{.Caption = "Tipo Nota", .FieldName = "NF_PROPRIA_DESCRICAO", .Width = 80},
                                  {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO_NFE", .Width = 300},
                                  {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
                                  {.Caption = "Espécie", .FieldName = "MODELO_DESCRICAO", .Width = 95},
                                  {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 75},
                                  {.Caption = "Data Emissão", .FieldName = "DATA_EMISSAO", .Width = 85},
                                  {.Caption = "Total Produtos", .FieldName = "VALOR_TOTAL_NF", .Width = 90,
                                   .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                  {.Caption = "Total Nota", .FieldName = "BASE_CALCULO_ICMS", .Width = 90,
                                   .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                  {.Caption = "CFOP", .FieldName = "CODIGO_NATUREZA_OPERACAO", .Width = 50}});
        h->addWidget(DBGrid_Notas, 1);
        auto* vb = new QVBoxLayout;
        B_Adiciona = new SpeedButton(GroupBox_Notas, QStringLiteral("B_Adiciona"), QStringLiteral("Adiciona"));
        B_Adiciona->setToolTip(QStringLiteral("Inclui Itens Pedido"));
        B_Altera = new SpeedButton(GroupBox_Notas, QStringLiteral("B_Altera"), QStringLiteral("Altera"));
        B_Altera->setToolTip(QStringLiteral("Altera Itens Pedido"));
        B_Exclui = new SpeedButton(GroupBox_Notas, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
        B_Exclui->setToolTip(QStringLiteral("Exclui Itens Pedido"));
        for (SpeedButton* b : {B_Adiciona, B_Altera, B_Exclui}) vb->addWidget(b);
        vb->addStretch();
        h->addLayout(vb);
        coluna->addWidget(GroupBox_Notas, 1);
    }

    // ---- handlers ----
    auto saida = [](DBEdit* e, std::function<void()> f) { e->OnExit = [f](QObject*) { f(); }; };
    saida(DBEdit_Remetente, [this] { RemetenteExit(); });
    saida(DBEdit_Destinatario, [this] { DestinatarioExit(); });
    saida(DBEdit_Consignatario, [this] { ConsignatarioExit(); });
    saida(DBEdit_PropriedadeRemet, [this] { PropriedadeRemetExit(); });
    saida(DBEdit_PropriedadeDest, [this] { PropriedadeDestExit(); });
    saida(DBEdit_Veiculo, [this] { VeiculoExit(); });
    saida(DBEdit_UFPlaca, [this] { UFPlacaExit(); });
    // One handler serves the three city fields. The control is captured by value, because
    // CidadeExit tells from it which labels to fill.
    for (DBEdit* c : {DBEdit_CidadePlaca, DBEdit_CidadeColeta, DBEdit_CidadeEntrega}) saida(c, [this, c] { CidadeExit(c); });
    saida(DBEdit_Transportadora, [this] { TransportadoraExit(); });
    saida(DBEdit_Motorista, [this] { MotoristaExit(); });
    DBEdit_PrecoFrete->OnEnter = [this](QObject*) { PrecoFreteEnter(); };
    saida(DBEdit_PrecoFrete, [this] { PrecoFreteExit(); });
    DBEdit_Subtotal->OnEnter = [this](QObject*) { SubtotalEnter(); };
    // Leaving one of the five parts of the price adds them up again. SubtotalEnter works earlier,
    // on entering the subtotal, so its computed amount is already in the field when this exit
    // sums.
    for (DBEdit* c : {DBEdit_Subtotal, DBEdit_SecCat, DBEdit_Despesas, DBEdit_Pedagio, DBEdit_Outros}) saida(c, [this] { Calcula_Total(); });
    // Entering the base or the total refreshes both, so the user sees sums of the present parts
    // even if a part was changed by code and not by typing.
    for (DBEdit* c : {DBEdit_BaseCalculo, DBEdit_ValorTotal}) c->OnEnter = [this](QObject*) { Calcula_Total(); };
    saida(DBEdit_Aliquota, [this] { AliquotaExit(); });
    saida(DBEdit_SituacaoICMS, [this] { SituacaoICMSExit(); });
    saida(DBEdit_NaturezaCarga, [this] { NaturezaCargaExit(); });
    saida(DBDateEdit_Emissao, [this] { EmissaoExit(); });
    DBCheckBox_PrRuralRemet->OnClick = [this](QObject*) { PrRuralRemetClick(); };
    DBCheckBox_PrRuralDest->OnClick = [this](QObject*) { PrRuralDestClick(); };
    B_ObservacaoPadrao->OnClick = [this](QObject*) { B_ObservacaoPadraoClick(); };
    B_CondicoesEspeciais->OnClick = [this](QObject*) { B_CondicoesEspeciaisClick(); };
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    // These buttons share Pesquisa, which finds its row by the button's address. A button added
    // here also needs a row in that table, otherwise its click does nothing.
    for (SpeedButton* b : {B_Remetente, B_Destinatario, B_Consignatario, B_CidadePlaca, B_CidadeColeta, B_CidadeEntrega, B_PrecoFrete,
                           B_NaturezaCarga, B_Transportadora, B_UFPlaca, B_Motorista, B_Viagem, B_Veiculo, B_CFOP, B_SituacaoICMS})
        b->OnClick = [this, b](QObject*) { Pesquisa(b); };
    // The property searches stay outside the shared table because their statement needs the entity
    // of the same side and has to refuse when that is empty.
    B_PropriedadeRemet->OnClick = [this](QObject*) { EscolhePropriedade(B_PropriedadeRemet); };
    B_PropriedadeDest->OnClick = [this](QObject*) { EscolhePropriedade(B_PropriedadeDest); };
    // F3 in a coded field runs its search (the trip has the button only).
    const std::pair<DBEdit*, SpeedButton*> f3[] = {
        {DBEdit_Remetente, B_Remetente}, {DBEdit_Destinatario, B_Destinatario}, {DBEdit_Consignatario, B_Consignatario},
        {DBEdit_PropriedadeRemet, B_PropriedadeRemet}, {DBEdit_PropriedadeDest, B_PropriedadeDest},
        {DBEdit_CidadePlaca, B_CidadePlaca}, {DBEdit_CidadeColeta, B_CidadeColeta}, {DBEdit_CidadeEntrega, B_CidadeEntrega},
        {DBEdit_PrecoFrete, B_PrecoFrete}, {DBEdit_NaturezaCarga, B_NaturezaCarga}, {DBEdit_Transportadora, B_Transportadora},
        {DBEdit_UFPlaca, B_UFPlaca}, {DBEdit_Motorista, B_Motorista}, {DBEdit_Veiculo, B_Veiculo}, {DBEdit_CFOP, B_CFOP},
        {DBEdit_SituacaoICMS, B_SituacaoICMS}};
    // The key goes through the button's Click, so each field gets the search of its own button,
    // including the two property ones. A disabled button stops F3 too, which keeps a locked field
    // from being changed by keyboard. Setting key to 0 marks it as used. The init capture copies
    // the button pointer into the handler, as the loop's binding ends with each pass.
    for (auto [e, b] : f3)
        e->OnKeyDown = [b = b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3 || !b->isEnabled()) return;
            key = 0;
            b->Click();
        };
    DBMemo_Observacao->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        B_ObservacaoPadrao->Click();
    };
    // With the preview on, the form sees F8 whichever field has the focus. The observation memo
    // also answers F3 with the same insertion.
    KeyPreview = true;
    OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F8) return;
        key = 0;
        B_ObservacaoPadrao->Click();
    };

    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    FirstTabField = DBEdit_NumeroCTRC;
    resize(1180, 760);
}

// The note form lives as long as this screen and is reused for each note. It receives this form
// twice, as owner and as the bill screen it works for.
void TF_Fretes_CTRC_Detalhe::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    F_Frete_CTRC_Nota = Form::Create<TF_Frete_CTRC_Nota>(this, this);
}

// Clears the pointer after freeing, so a second call does nothing. The test also covers a screen
// destroyed before FormCreate made the note form.
void TF_Fretes_CTRC_Detalhe::FormDestroy(QObject*) {
    if (F_Frete_CTRC_Nota) F_Frete_CTRC_Nota->Free();
    F_Frete_CTRC_Nota = nullptr;
}

// The company and its parameters are read from the list at each call and not copied here, so the
// screen follows the list's current choice. lista_ is used without a null test: a detail must be
// created with its list.
QVariant TF_Fretes_CTRC_Detalhe::Empresa() const { return lista_->Empresa(); }
int TF_Fretes_CTRC_Detalhe::Parametro(const char* coluna) const { return lista_->Parametro(coluna); }
Field& TF_Fretes_CTRC_Detalhe::Campo(const char* coluna) const { return MainTable->FieldByName(QString::fromLatin1(coluna)); }
// False while no table is attached, so it can be asked before the base class has set MainTable.
bool TF_Fretes_CTRC_Detalhe::novo() const { return MainTable && MainTable->State() == DataSetState::Insert; }

// Exits move the focus through this method. FormShow replays them while abrindo_ is set, and the
// focus must not jump then: entering the subtotal, for one, would overwrite the stored amount.
void TF_Fretes_CTRC_Detalhe::foca(QWidget* w) {
    if (!abrindo_) SetActiveControl(w);
}

// Finds the control bound to a column of the bill, brings its page to the front and returns it for
// the caller to focus; null when no control shows that column. The match ignores case.
QWidget* TF_Fretes_CTRC_Detalhe::MostraCampo(const QString& coluna) {
    for (QObject* o : Components()) {
        auto* link = dynamic_cast<DataLink*>(o);
        auto* w = qobject_cast<QWidget*>(o);
        // The source is compared as well as the column, because the notes list has columns of the
        // same name, such as SERIE and DATA_EMISSAO. The cast to DataLink crosses from the
        // component to its data side, so plain labels and panels drop out here.
        if (!link || !w || link->Source() != DS_Frete || link->DataField.compare(coluna, Qt::CaseInsensitive) != 0) continue;
        for (TabSheet* p : PageControl1->Pages())
            if (p->isAncestorOf(w)) PageControl1->SetActivePage(p);
        return w;
    }
    return nullptr;
}

// The order matters: the base class first, then the notes and fixed lists, the reset of what the
// last bill left behind, the values or replayed exits, and the enabling last, since it depends on
// the values. The form can be shown again for another bill, so labels, remembered codes and
// enabled states are all set anew.
void TF_Fretes_CTRC_Detalhe::FormShow(QObject* sender) {
    // 1.
    TF_DetailGrid2::FormShow(sender);
    abrindo_ = true;
    // Lifts the focus block on every way out, including an exception. Left set, it would make foca
    // do nothing for the rest of the screen's life.
    rtl::ScopeExit aberto{[this] { abrindo_ = false; }};
    // 2.
    AbreNotas();
    for (auto* q : {Q_ResponsavelSeguro, Q_UnidadeMedida}) {
        q->Close();
        q->Open();
    }
    // 3.
    InicForm = true;
    // The unit price is not a column of the bill. It starts at zero and PrecoFreteExit reads it
    // again from the stored price code; until then SubtotalEnter leaves the subtotal alone.
    Valor_Frete = Decimal();
    // The nature of the cargo as it was at opening, with empty and zero both kept as 0.
    // NaturezaCargaExit compares with it, so that replaying the exit of a stored bill does not
    // replace its CFOP.
    v_old_natureza_carga = campoZero(Campo("ID_NATUREZA_CARGA")) ? QVariant(0LL) : QVariant(Campo("ID_NATUREZA_CARGA").AsInteger());
    v_new_natureza_carga = QVariant();
    PageControl1->SetActivePage(TabSheet_CTRC);
    for (Label* l : {Label_NomeRemet, Label_EnderecoRemet, Label_CidadeRemet, Label_UFRemet, Label_CNPJRemet, Label_InscRemet, Label_NomeDest,
                     Label_CNPJDest, Label_InscDest, Label_CidadePlaca, Label_UFCidadePlaca, Label_DescricaoPreco, Label_ValorTonelada,
                     Label_CidadeColeta, Label_UFColeta, Label_CidadeEntrega, Label_UFEntrega, Label_NaturezaCarga})
        l->clear();
    if (novo()) {
        // 4.
        Campo("ID_FRETE_CTRC").SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_PEC.SQ_FRETE_CTRC")));
        const QVariant numero = Sql(Q_NumeroCTRC_SQL, {{"EMPRESA", Empresa()},
                                                      {"CONTROLA", Parametro("CONTROLA_CTRC_EMPRESA")},
                                                      {"UTILIZA_CTE", Parametro("UTILIZA_CTE")},
                                                      {"AMBIENTE", Parametro("IDENTIFICACAO_AMBIENTE_CTE")}})
                                    .Value();
        // An empty number counts as not 0.
        const bool numeroZero = !campoVazio(Campo("NUMERO_CTRC")) && Campo("NUMERO_CTRC").AsDecimal().sign() == 0;
        // With a query result of 1532 and an empty number field the bill gets 1532. It gets 1 when
        // the query finds nothing, or when the field already holds an explicit 0.
        Campo("NUMERO_CTRC").SetValue(!numero.isNull() && !numeroZero ? numero : QVariant(1));
        // The electronic series is taken only when both parameters are 1. Parametro gives 0 for a
        // company without a row, so reaching this branch also means that Q_Parametros has a row to
        // read SERIE_CTE from. In the other case the series comes from the category query, with
        // "U" when that is blank.
        if (Parametro("UTILIZA_CTE") == 1 && Parametro("IDENTIFICACAO_AMBIENTE_CTE") == 1) {
            Campo("SERIE").SetValue(lista_->Q_Parametros->FieldByName(QStringLiteral("SERIE_CTE")).Value());
        } else {
            const QString serie = Sql(Q_Parametro_Categoria_SQL, {{"EMPRESA", Empresa()}}).Text().trimmed();
            Campo("SERIE").SetValue(serie.isEmpty() ? QStringLiteral("U") : serie);
        }
        // The date carries midnight, so the column holds a plain day without the hour of typing.
        Campo("DATA_EMISSAO").SetValue(QDateTime(rtl::Now().date(), QTime(0, 0)));
        // The plate keeps only its letters and digits, as the vehicles and the CT-e carry it.
        Campo("PLACA").EditMask = QStringLiteral("lll 9a99;0;_");
        // The starting choices are "Pago" (0) and "Sebo" (3). A price chosen later replaces the
        // second one with its own type.
        Campo("QUEMPAGA").SetValue(0);
        Campo("TIPO_PRECO").SetValue(3);
    } else {
        // 5. What is stored is shown as its exits show it.
        // A refusal of one shows its message; the screen still opens.
        auto roda = [this](const char* coluna, auto&& exit) {
            // Skips a code stored as 0 but not an empty one. With 0 in the coleta city nothing is
            // looked up; with null the exit runs and leaves the labels blank. For the nature of
            // the cargo an empty code therefore brings up its refusal at opening.
            if (campoZero(Campo(coluna)) && !campoVazio(Campo(coluna))) return;
            // Only the silent abort is swallowed, so one refused code does not keep the later
            // exits from running. A database error is of another type and still leaves FormShow.
            try {
                exit();
            } catch (const rtl::EAbort&) {
            }
        };
        roda("ID_ENTIDADE_REMETENTE", [this] { RemetenteExit(); });
        roda("ID_ENTIDADE_DESTINATARIO", [this] { DestinatarioExit(); });
        roda("ID_NATUREZA_CARGA", [this] { NaturezaCargaExit(); });
        roda("ID_CIDADE_PLACA", [this] { CidadeExit(DBEdit_CidadePlaca); });
        roda("ID_PRECO_FRETE", [this] { PrecoFreteExit(); });
        roda("ID_CIDADE_COLETA", [this] { CidadeExit(DBEdit_CidadeColeta); });
        roda("ID_CIDADE_ENTREGA", [this] { CidadeExit(DBEdit_CidadeEntrega); });
        // Run after the entity exits on purpose: the property's address and documents overwrite
        // those of the entity in the same labels. In the reverse order the entity's would be left
        // showing.
        if (Campo("PROPRIEDADE_RURAL_REMETENTE").AsInteger() == 1 && !campoZero(Campo("ID_PROPRIEDADE_REMETENTE"))) PropriedadeRemetExit();
        if (Campo("PROPRIEDADE_RURAL_DESTINATARIO").AsInteger() == 1 && !campoZero(Campo("ID_PROPRIEDADE_DESTINATARIO"))) PropriedadeDestExit();
    }
    // 6.
    PrRuralRemetClick();
    PrRuralDestClick();
    // 7.
    HabilitaBotoesVeiculo(campoVazio(Campo("CODIGO_VEICULO")));
    // 8.
    const bool liberado = Campo("LIBERADO").AsInteger() == 1;
    for (QWidget* w : {static_cast<QWidget*>(TabSheet_CTRC), static_cast<QWidget*>(TabSheet_DadosAdicionais),
                       static_cast<QWidget*>(GroupBox_Mercadoria), static_cast<QWidget*>(B_Adiciona), static_cast<QWidget*>(B_Altera),
                       static_cast<QWidget*>(B_Exclui)})
        w->setEnabled(!liberado);
}

// ---- parties ----------------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::RemetenteExit() {
    // The sender's data exist on this screen as labels only; the bill stores just the entity. An
    // unknown code gives no row, and every label is emptied so that the former sender does not
    // stay in view. Label_UFRemet is more than display: NaturezaCargaExit passes its text on to
    // find the CFOP.
    Sql e(Q_Entidade_SQL, {{"ID", Campo("ID_ENTIDADE_REMETENTE").Value()}});
    auto& q = e.Open();
    auto col = [&q](const char* c) { return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(c)).AsString(); };
    Label_NomeRemet->setText(col("NOME"));
    Label_EnderecoRemet->setText(col("ENDERECO"));
    Label_CidadeRemet->setText(col("CIDADE"));
    Label_UFRemet->setText(col("UF"));
    Label_CNPJRemet->setText(col("CPF_CNPJ"));
    Label_InscRemet->setText(col("RG_INSCRICAO"));
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit() {
    Sql e(Q_Entidade_SQL, {{"ID", Campo("ID_ENTIDADE_DESTINATARIO").Value()}});
    auto& q = e.Open();
    auto col = [&q](const char* c) { return q.IsEmpty() ? QVariant() : q.FieldByName(QString::fromLatin1(c)).Value(); };
    Label_NomeDest->setText(valorTexto(col("NOME")));
    Field& chave = Campo("ID_ENTIDADE_DESTINATARIO");
    // The address is copied into the bill for a new bill or when the entity differs from the
    // stored one. Replaying this exit on a stored bill thus keeps an address that was typed by
    // hand. If the entity goes from 10 to 25, the address of 25 replaces the old one.
    if (novo() || chave.AsString() != chave.OldAsString()) {
        Campo("ENDERECO_DESTINATARIO").SetValue(col("ENDERECO"));
        Campo("CIDADE_DESTINATARIO").SetValue(col("CIDADE"));
        Campo("UF_DESTINATARIO").SetValue(col("UF"));
    }
    Label_CNPJDest->setText(valorTexto(col("CPF_CNPJ")));
    Label_InscDest->setText(valorTexto(col("RG_INSCRICAO")));
    // A foreign recipient's address is typed.
    const bool estrangeiro = col("TIPO_ENTIDADE").toString() == QLatin1String("E");
    for (DBEdit* c : {DBEdit_EnderecoDest, DBEdit_CidadeDest, DBEdit_UFDest}) velmo::HabilitaCampo(c, estrangeiro ? 1 : 0);
}

// Works like DestinatarioExit, but the name and documents are columns of this dataset and not
// labels, so they are written on every exit. The address is copied only for a new bill or a
// changed entity, which protects a typed one.
void TF_Fretes_CTRC_Detalhe::ConsignatarioExit() {
    Sql e(Q_Entidade_SQL, {{"ID", Campo("ID_ENTIDADE_CONSIGNATARIO").Value()}});
    auto& q = e.Open();
    auto col = [&q](const char* c) { return q.IsEmpty() ? QVariant() : q.FieldByName(QString::fromLatin1(c)).Value(); };
    Campo("NOME_CONSIGNATARIO").SetValue(col("NOME"));
    Field& chave = Campo("ID_ENTIDADE_CONSIGNATARIO");
    if (novo() || chave.AsString() != chave.OldAsString()) {
        Campo("ENDERECO_CONSIGNATARIO").SetValue(col("ENDERECO"));
        Campo("CIDADE_CONSIGNATARIO").SetValue(col("CIDADE"));
        Campo("UF_CONSIGNATARIO").SetValue(col("UF"));
    }
    Campo("CPF_CNPJ_CONSIGNATARIO").SetValue(col("CPF_CNPJ"));
    Campo("RG_INSC_CONSIGNATARIO").SetValue(col("RG_INSCRICAO"));
}

// Shows a rural property in place of its entity. It borrows the list's Q_PropriedadeRural, closing
// it and opening it with the new id, so whatever row that query held is gone afterwards. When no
// property is found it returns early and the entity's data stay on the screen.
void TF_Fretes_CTRC_Detalhe::mostraPropriedade(const QVariant& id, bool remetente) {
    auto* q = lista_->Q_PropriedadeRural;
    q->Close();
    q->ParamByName(QStringLiteral("Propriedade")).setValue(id);
    q->Open();
    if (q->IsEmpty()) return;
    auto col = [q](const char* c) { return q->FieldByName(QString::fromLatin1(c)).AsString(); };
    if (remetente) {
        Label_EnderecoRemet->setText(col("Propriedade"));
        Label_CidadeRemet->setText(col("Cidade"));
        Label_UFRemet->setText(col("UF"));
        Label_CNPJRemet->setText(col("CPF"));
        Label_InscRemet->setText(col("Inscricao"));
        return;
    }
    // On the recipient's side the property's address goes into the bill itself, under the same
    // rule as the entity's: for a new bill or a changed property. The documents are labels and
    // follow each time.
    Field& chave = Campo("ID_PROPRIEDADE_DESTINATARIO");
    if (novo() || chave.AsString() != chave.OldAsString()) {
        Campo("ENDERECO_DESTINATARIO").SetAsString(col("Propriedade"));
        Campo("CIDADE_DESTINATARIO").SetAsString(col("Cidade"));
        Campo("UF_DESTINATARIO").SetAsString(col("UF"));
    }
    Label_CNPJDest->setText(col("CPF"));
    Label_InscDest->setText(col("Inscricao"));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeRemetExit() { mostraPropriedade(Campo("ID_PROPRIEDADE_REMETENTE").Value(), true); }
void TF_Fretes_CTRC_Detalhe::PropriedadeDestExit() { mostraPropriedade(Campo("ID_PROPRIEDADE_DESTINATARIO").Value(), false); }

// Follows the check box: without the tick the property field and its button disappear. FormShow
// also calls it, to bring both in line with the bill being opened.
void TF_Fretes_CTRC_Detalhe::PrRuralRemetClick() {
    const bool marcado = DBCheckBox_PrRuralRemet->Checked();
    DBEdit_PropriedadeRemet->setVisible(marcado);
    B_PropriedadeRemet->setVisible(marcado);
    // A hidden property must not stay in the bill, so unticking clears it. The tests leave a
    // dataset that is not being edited untouched, and skip a column that is already null so it is
    // not written for nothing.
    if (!marcado && MainTable && MainTable->Editing() && !Campo("ID_PROPRIEDADE_REMETENTE").IsNull())
        Campo("ID_PROPRIEDADE_REMETENTE").Clear();
}

void TF_Fretes_CTRC_Detalhe::PrRuralDestClick() {
    const bool marcado = DBCheckBox_PrRuralDest->Checked();
    DBEdit_PropriedadeDest->setVisible(marcado);
    B_PropriedadeDest->setVisible(marcado);
    if (!marcado && MainTable && MainTable->Editing() && !Campo("ID_PROPRIEDADE_DESTINATARIO").IsNull())
        Campo("ID_PROPRIEDADE_DESTINATARIO").Clear();
}

// Chooses a property among those of the entity on the same side. The choice is column 4 of the
// search, written to the bill after Edit; closing the dialog without one leaves the bill as it
// was. The matching exit then shows the new address.
void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(SpeedButton* botao) {
    const bool remetente = botao == B_PropriedadeRemet;
    DBEdit* campo = remetente ? DBEdit_PropriedadeRemet : DBEdit_PropriedadeDest;
    SetActiveControl(campo);
    const QVariant entidade = Campo(remetente ? "ID_ENTIDADE_REMETENTE" : "ID_ENTIDADE_DESTINATARIO").Value();
    // Without the side's entity there is no property to list.
    if (entidade.isNull()) Recusa(QStringLiteral("Informe a entidade antes da propriedade rural."), MsgDlgType::mtInformation, campo);
    const QVariant escolha = velmo::PesquisaPalavras2(Pesquisa_Propriedade_SQL, {{"ENTIDADE", entidade}}, 4, 1, 1);
    if (escolha.isNull()) return;
    MainTable->Edit();
    Campo(remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO").SetValue(escolha);
    remetente ? PropriedadeRemetExit() : PropriedadeDestExit();
}

// ---- vehicle --------------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Marca), static_cast<QWidget*>(DBEdit_Placa), static_cast<QWidget*>(DBEdit_UFPlaca),
                       static_cast<QWidget*>(DBEdit_PlacaCarreta)})
        ligaCampo(w, habilita);
    B_UFPlaca->setEnabled(habilita);
    // The plate's city is switched on here but not off. A fleet vehicle fills the plate and its
    // state, while the city still has to be typed, and VeiculoExit sends the focus to it.
    if (habilita) {
        ligaCampo(DBEdit_CidadePlaca, true);
        B_CidadePlaca->setEnabled(true);
    }
}

// An empty code means a vehicle outside the fleet and leaves the plate fields open for typing. A
// known code copies description, brand, plates and state into the bill and locks them.
void TF_Fretes_CTRC_Detalhe::VeiculoExit() {
    if (campoVazio(Campo("CODIGO_VEICULO"))) {
        HabilitaBotoesVeiculo(true);
        return;
    }
    const QString descricao = Sql(Q_DescricaoVeiculo_SQL, {{"CODIGO", Campo("CODIGO_VEICULO").Value()}}).Text();
    if (descricao.isEmpty()) {
        // The fields stay free for a vehicle outside the fleet; the focus stays on the code.
        HabilitaBotoesVeiculo(true);
        Recusa(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"), MsgDlgType::mtError, DBEdit_Veiculo);
    }
    Campo("DESCRICAO_VEICULO").SetAsString(descricao);
    foca(DBEdit_CidadePlaca);
    // The description and the plate data come from two queries. A vehicle with a description but
    // no row here keeps the plate data already in the bill, and the fields are locked all the
    // same.
    Sql v(Q_Veiculo_SQL, {{"CODIGO", Campo("CODIGO_VEICULO").Value()}});
    auto& q = v.Open();
    if (!q.IsEmpty()) {
        Campo("MARCA_VEICULO").SetValue(q.FieldByName(QStringLiteral("MARCA")).Value());
        Campo("PLACA").SetValue(q.FieldByName(QStringLiteral("NUMERO_PLACA")).Value());
        Campo("UF_PLACA_V").SetValue(q.FieldByName(QStringLiteral("UF_PLACA")).Value());
        Campo("PLACA_CARRETA").SetValue(q.FieldByName(QStringLiteral("PLACA_CARRETA")).Value());
    }
    HabilitaBotoesVeiculo(false);
}

// A blank state is accepted. Any other must have a row in the states query, otherwise the focus
// goes back to the field.
void TF_Fretes_CTRC_Detalhe::UFPlacaExit() {
    const QString uf = Campo("UF_PLACA_V").AsString().trimmed();
    if (uf.isEmpty() || !Sql(Q_Estado_SQL, {{"UF", uf}}).Value().isNull()) return;
    Recusa(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."), MsgDlgType::mtInformation,
           DBEdit_UFPlaca);
}

void TF_Fretes_CTRC_Detalhe::mostraCidade(const QVariant& id, Label* cidade, Label* uf) {
    Sql c(Q_Cidade_SQL, {{"ID", id}});
    auto& q = c.Open();
    cidade->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    uf->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF")).AsString());
}

// The field is read through the control's own binding, so one method serves three columns.
// Anything that is neither the plate's nor the coleta city is taken as the entrega city; a fourth
// city field would need its own branch.
void TF_Fretes_CTRC_Detalhe::CidadeExit(DBEdit* campo) {
    Field& f = *campo->BoundField();
    if (campo == DBEdit_CidadePlaca) {
        if (!campoVazio(f)) mostraCidade(f.Value(), Label_CidadePlaca, Label_UFCidadePlaca);
    } else if (campo == DBEdit_CidadeColeta) {
        mostraCidade(f.Value(), Label_CidadeColeta, Label_UFColeta);
    } else {
        mostraCidade(f.Value(), Label_CidadeEntrega, Label_UFEntrega);
    }
}

void TF_Fretes_CTRC_Detalhe::TransportadoraExit() {
    // A code without a match gives null, which empties the stored name, so the bill does not keep
    // the name of the carrier chosen before. MotoristaExit does the same for the driver.
    Campo("RAZAO_SOCIAL_TRANSPORTADORA").SetValue(Sql(Q_Transportadora_SQL, {{"ID", Campo("TRANSPORTADORA").Value()}}).Value());
}

void TF_Fretes_CTRC_Detalhe::MotoristaExit() {
    Campo("NOME_MOTORISTA").SetValue(Sql(Q_Motorista_SQL, {{"ID", Campo("CODIGO_MOTORISTA").Value()}}).Value());
}

// ---- price and totals -------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter() { v_old_id_preco_frete = Campo("ID_PRECO_FRETE").Value(); }

// Turns the price code into the unit price, the freight type and sometimes the toll. An empty or
// zero code drops the unit price, so SubtotalEnter stops computing and a typed subtotal stays. An
// unknown code is cleared and the action aborted, so nothing after the exit works with it.
void TF_Fretes_CTRC_Detalhe::PrecoFreteExit() {
    Field& preco = Campo("ID_PRECO_FRETE");
    // 2.
    if (campoZero(preco)) {
        Valor_Frete = Decimal();
        InicForm = false;
        return;
    }
    // 3.
    Sql p(Q_PrecoFrete_SQL, {{"ID_PRECO_FRETE", preco.Value()}, {"EMPRESA", Empresa()}});
    auto& q = p.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Código preço frete inválido"), MsgDlgType::mtError, mbOK);
        foca(DBEdit_PrecoFrete);
        preco.Clear();
        rtl::Abort();
    }
    // 4. to 6.
    Valor_Frete = q.FieldByName(QStringLiteral("VALOR_FRETE")).AsDecimal();
    Label_DescricaoPreco->setText(q.FieldByName(QStringLiteral("COMPLEMENTO_CIDADE")).AsString());
    // The price decides the freight type, whatever the radio group showed before.
    Campo("TIPO_PRECO").SetValue(q.FieldByName(QStringLiteral("TIPO_FRETE")).Value());
    // 7. The first exit after opening never copies the toll.
    if (!InicForm && preco.AsString() != valorTexto(v_old_id_preco_frete))
        Campo("VALOR_PEDAGIO").SetAsDecimal(q.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsDecimal());
    // 8. to 10.
    Label_ValorTonelada->setText(rtl::FormatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
    // The focus moves before the total is computed: entering the subtotal runs SubtotalEnter,
    // which works out the amount that Calcula_Total then adds. While the screen is opening foca
    // does nothing, so the stored subtotal is the one summed.
    foca(DBEdit_Subtotal);
    Calcula_Total();
    // 11. A refused price above leaves it set: the next exit is still the first.
    InicForm = false;
}

// Runs each time the subtotal is entered and replaces its content when both the unit price and the
// weight are above zero. Otherwise the typed amount stays.
void TF_Fretes_CTRC_Detalhe::SubtotalEnter() {
    const Decimal peso = Campo("PESO_FRETE").AsDecimal();
    if (Valor_Frete.sign() <= 0 || peso.sign() <= 0) return;
    // kg to tonnes at the price per tonne; three decimals, then two, halves to even.
    const Decimal subtotal = (peso.divide(Decimal::fromUnits(1000, 0), 12) * Valor_Frete).roundHalfEven(3).roundHalfEven(2);
    Campo("VALOR_SUBTOTAL").SetAsDecimal(subtotal);
}

// Adds the five parts into the base and derives the total. It is attached to enter events too,
// which also occur while the bill is only being read, so without the first test it would write to
// a dataset that is not in edit.
void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
    if (!MainTable || !MainTable->Editing()) return;
    Decimal base;
    for (const char* c : {"VALOR_SEC_CAT", "VALOR_SUBTOTAL", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS"}) base += Campo(c).AsDecimal();
    base = base.roundHalfEven(2);
    Campo("BASE_CALCULO").SetAsDecimal(base);
    // The parameter decides whether the ICMS comes on top. With a subtotal of 1000.00, expenses of
    // 50.00 and a toll of 20.00 the base is 1070.00; an ICMS of 128.40 gives a total of 1198.40
    // when the parameter is not 0, and 1070.00 when it is.
    const Decimal total = Parametro("ICMS_PAGO_TOMADOR") != 0 ? base + Campo("VALOR_ICMS").AsDecimal() : base;
    Campo("VALOR_TOTAL").SetAsDecimal(total.roundHalfEven(2));
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit() {
    // Shown empty or "0,00": the ICMS typed stays.
    if (campoZero(Campo("BASE_CALCULO")) || campoZero(Campo("ALIQUOTA"))) return;
    // The rate is a percentage of the base: 1070.00 at 12 gives 128.40. The division keeps twelve
    // places, so the only rounding to cents is the one on the next line.
    const Decimal icms = (Campo("BASE_CALCULO").AsDecimal() * Campo("ALIQUOTA").AsDecimal()).divide(Decimal::fromUnits(100, 0), 12);
    Campo("VALOR_ICMS").SetAsDecimal(icms.roundHalfEven(2));
    // The total follows the ICMS at once.
    Calcula_Total();
}

// The reduction rate can be typed only for a tax situation whose reduction type is not 0. An
// unknown or empty code finds no row and locks the field.
void TF_Fretes_CTRC_Detalhe::SituacaoICMSExit() {
    Sql s(Q_SituacaoTributaria_SQL, {{"CODIGO", Campo("SITUACAO_TRIBUTACAO_ICMS").Value()}});
    auto& q = s.Open();
    ligaCampo(DBEdit_AliquotaReducao, !q.IsEmpty() && q.FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).AsInteger() != 0);
}

// ---- CFOP -------------------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit() {
    Field& natureza = Campo("ID_NATUREZA_CARGA");
    v_new_natureza_carga = campoZero(natureza) ? QVariant(0LL) : QVariant(natureza.AsInteger());
    if (campoVazio(natureza))
        Recusa(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"), MsgDlgType::mtInformation, DBEdit_NaturezaCarga);
    Label_NaturezaCarga->setText(Sql(Q_NaturezaCarga_SQL, {{"ID", natureza.Value()}}).Text());
    // With 7 at opening, leaving the field with 7 keeps the CFOP, while 9 looks it up again.
    // v_old_natureza_carga is set in FormShow alone, so the comparison is with the opening value
    // and not with the last one typed. The sender's state comes from its label, the recipient's
    // from the bill.
    if (v_old_natureza_carga.toLongLong() != v_new_natureza_carga.toLongLong())
        Frete_Natureza_Operacao(campoVazio(Campo("QUEMPAGA")) ? -1 : int(Campo("QUEMPAGA").AsInteger()), Label_UFRemet->text(),
                                Campo("UF_DESTINATARIO").AsString());
}

// Finds the CFOP for a pair of states. Both states and the payer must be known first; each missing
// one shows its message and aborts, before anything is written. QuemPaga is checked but does not
// enter the query.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente, const QString& UF_Destinatario) {
    auto recusa = [](const char* t) {
        ShowMessage(textoUtf8(t));
        rtl::Abort();
    };
    // A lone dash stands for no state here, the same as blanks.
    auto semUF = [](const QString& uf) { return uf.trimmed().isEmpty() || uf.trimmed() == QLatin1String("-"); };
    if (semUF(UF_Remetente)) recusa("U.F. do Remetente inexistente ou não Informado!");
    if (semUF(UF_Destinatario)) recusa("U.F. do Destinatário inexistente ou não Informado!");
    if (QuemPaga < 0 || QuemPaga > 3) recusa("Tipo de Frete(Pago/A Pagar) não Informado!");
    const QVariant cfop =
        Sql(Q_NaturezaOperacaoFrete_SQL, {{"UF_REMETENTE", UF_Remetente.trimmed()}, {"UF_DESTINATARIO", UF_Destinatario.trimmed()}}).Value();
    // When the query has no CFOP for the two states, the one already in the bill is kept and not
    // emptied.
    if (!cfop.isNull()) Campo("CODIGO_NATUREZA_OPERACAO").SetValue(cfop);
}

// ---- observations, dates ------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::B_ObservacaoPadraoClick() {
    // Brings text still being typed in the memo into the column first. Without it the length test
    // and the joined text would use the older content, and the newest words would be lost when the
    // column is written.
    DBMemo_Observacao->CommitPendingEdit();
    const QString atual = Campo("OBSERVACAO").AsString();
    // Up to 92 characters are accepted. With the line break that makes 93, which leaves 107 of the
    // memo's 200 for the standard text.
    if (atual.size() >= 93) {
        ShowMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    // The parameters query may be closed, or empty for a company without a row. Both give an empty
    // standard text here instead of a failed column read.
    const QString padrao = lista_->Q_Parametros->Active() && !lista_->Q_Parametros->IsEmpty()
                               ? lista_->Q_Parametros->FieldByName(QStringLiteral("OBSERVACAO_CTRC")).AsString()
                               : QString();
    MainTable->Edit();
    // The standard text goes on a line of its own below what is there. An empty observation takes
    // it alone, so that it does not begin with a blank line.
    Campo("OBSERVACAO").SetAsString(atual.isEmpty() ? padrao : atual + u'\n' + padrao);
}

// Adds the temperature instruction for the goods of the transported note. The description in the
// first product row decides, and only for a note of the company itself (NOTA_PROPRIA 1). The
// comparison is exact: "CONGELADO" and "RESFRIADO" have a text, any other description has none.
void TF_Fretes_CTRC_Detalhe::B_CondicoesEspeciaisClick() {
    DBMemo_Observacao->CommitPendingEdit();
    Sql p(Q_ProdutosTransportados_SQL, {{"NOTA", Campo("NOTA_SAIDA_TRANSPORTADA").Value()}, {"EMPRESA", Empresa()}});
    auto& q = p.Open();
    QString condicao;
    if (!q.IsEmpty() && Campo("NOTA_PROPRIA").AsInteger() == 1) {
        const QString tipo = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (tipo == QLatin1String("CONGELADO")) condicao = QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
        else if (tipo == QLatin1String("RESFRIADO")) condicao = QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    const QString atual = Campo("OBSERVACAO").AsString();
    MainTable->Edit();
    Campo("OBSERVACAO").SetAsString(atual.isEmpty() ? condicao : atual + u'\n' + condicao);
}

void TF_Fretes_CTRC_Detalhe::EmissaoExit() {
    // Proposes the emission day as the return date while that is empty. A return date already
    // given is kept when the emission changes later.
    if (Campo("DATA_RETORNO").IsNull() && MainTable->Editing()) Campo("DATA_RETORNO").SetValue(Campo("DATA_EMISSAO").Value());
}

// ---- searches ---------------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::Pesquisa(SpeedButton* botao) {
    using F = FocoBusca;
    // The table is built at each call because its rows hold this form's controls and functions
    // bound to it. In the vehicle's row, for example, the dialog returns column 2, searches on
    // column 3, and VeiculoExit follows the choice.
    const Busca buscas[] = {
        {B_Remetente, DBEdit_Remetente, 2, Pesquisa_Entidade_SQL, 1, 2, F::Antes, [this] { RemetenteExit(); }},
        {B_Destinatario, DBEdit_Destinatario, 2, Pesquisa_Entidade_SQL, 1, 2, F::Antes, [this] { DestinatarioExit(); }},
        {B_Consignatario, DBEdit_Consignatario, 2, Pesquisa_Entidade_SQL, 1, 2, F::Fica, [this] { ConsignatarioExit(); }},
        {B_CidadePlaca, DBEdit_CidadePlaca, 2, Pesquisa_Cidade_SQL, 1, 2, F::Fica, [this] { CidadeExit(DBEdit_CidadePlaca); }},
        {B_CidadeColeta, DBEdit_CidadeColeta, 2, Pesquisa_Cidade_SQL, 1, 2, F::Fica, [this] { CidadeExit(DBEdit_CidadeColeta); }},
        {B_CidadeEntrega, DBEdit_CidadeEntrega, 2, Pesquisa_Cidade_SQL, 1, 2, F::Fica, [this] { CidadeExit(DBEdit_CidadeEntrega); }},
        {B_PrecoFrete, DBEdit_PrecoFrete, 2, Pesquisa_PrecoFrete_SQL, 1, 2, F::Depois, [this] { PrecoFreteExit(); }},
        {B_NaturezaCarga, DBEdit_NaturezaCarga, 2, Pesquisa_NaturezaCarga_SQL, 1, 2, F::Fica, [this] { NaturezaCargaExit(); }},
        {B_Transportadora, DBEdit_Transportadora, 1, Pesquisa_Transportadora_SQL, 2, 0, F::Antes, [this] { TransportadoraExit(); }},
        {B_UFPlaca, DBEdit_UFPlaca, 1, Pesquisa_Estado_SQL, 1, 0, F::Antes, nullptr},
        {B_Motorista, DBEdit_Motorista, 2, Pesquisa_Motorista_SQL, 1, 2, F::Antes, [this] { MotoristaExit(); }},
        {B_Viagem, DBEdit_Viagem, 2, Pesquisa_Viagem_SQL, 1, 1, F::Antes, nullptr},
        {B_Veiculo, DBEdit_Veiculo, 2, Pesquisa_Veiculo_SQL, 2, 3, F::Antes, [this] { VeiculoExit(); }},
        {B_CFOP, DBEdit_CFOP, 2, Pesquisa_CFOP_SQL, 2, 1, F::Antes, nullptr},
        {B_SituacaoICMS, DBEdit_SituacaoICMS, 2, Pesquisa_SituacaoICMS_SQL, 2, 1, F::Antes, [this] { SituacaoICMSExit(); }, true},
    };
    for (const Busca& b : buscas) {
        if (b.botao != botao) continue;
        // For these rows the field gets the focus before the dialog opens, so it is there even
        // when the user closes the dialog without choosing.
        if (b.foco == F::Antes) SetActiveControl(b.campo);
        QVariant escolha;
        if (b.dialogo == 1) {
            escolha = velmo::PesquisaPalavras1(b.sql, b.resultado);
        } else {
            std::vector<std::pair<const char*, QVariant>> parametros;
            // The two tests compare addresses and not text. They hold because the table uses the
            // same constants, so a statement passed as a copy would miss its parameter.
            if (b.sql == Pesquisa_Entidade_SQL) parametros.push_back({"USUARIO", velmo::RetornaUsuario()});
            if (b.sql == Pesquisa_PrecoFrete_SQL) parametros.push_back({"EMPRESA", Empresa()});
            escolha = velmo::PesquisaPalavras2(b.sql, parametros, b.resultado, b.coluna, 1);
        }
        if (!escolha.isNull()) {
            // The price gets the focus after a choice but before the new code is written, so that
            // PrecoFreteEnter can note the former code. With the write first, old and new would
            // look equal in PrecoFreteExit and the toll would not be copied.
            if (b.foco == F::Depois) SetActiveControl(b.campo);
            MainTable->Edit();
            b.campo->BoundField()->SetValue(escolha);
        }
        // Rows without an exit hold an empty function, and calling one would throw, hence the
        // test. The ICMS situation runs its exit even without a choice, which sets the reduction
        // field again from the present code.
        if (b.saida && (!escolha.isNull() || b.saidaSempre)) b.saida();
        return;
    }
}

// ---- transported notes ------------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::AbreNotas() {
    Q_FreteCTRCNota->Close();
    Q_FreteCTRCNota->ParamByName(QStringLiteral("ID_FRETE_CTRC")).setValue(Campo("ID_FRETE_CTRC").Value());
    Q_FreteCTRCNota->Open();
}

void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(QObject*) {
    // The note refers to a stored bill: the bill is saved first and stays in edit.
    if (MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    // The bill's key must be stored by now, as the new note belongs to it. Edit above returns the
    // screen to the state the user was in, so typing can go on after the note.
    F_Frete_CTRC_Nota->NovoRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

// Does nothing without a current note. The list is read again when the note form returns, whether
// or not the note was changed.
void TF_Fretes_CTRC_Detalhe::B_AlteraClick(QObject*) {
    if (Q_FreteCTRCNota->IsEmpty()) return;
    F_Frete_CTRC_Nota->AlteraRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

// Deletion also goes through the note form, on the current row of the list. An empty list has no
// such row and is left alone.
void TF_Fretes_CTRC_Detalhe::B_ExcluiClick(QObject*) {
    if (Q_FreteCTRCNota->IsEmpty()) return;
    F_Frete_CTRC_Nota->ExcluiRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

}  // namespace freight
