/*
 * Builds and drives the detail form of a receivable title. The constructor makes the queries, data
 * sources, header and tabs over the list's own data source; FormCreate adds the origins and the
 * commit step. FormShow then reads the settings, opens the title's queries and decides which
 * fields may be typed in, through rules that run in a fixed order and overwrite each other's
 * enabled and read-only states. Instructions and remarks are held as pending changes and written
 * when the title is committed. Flags such as gerou_parcela and
 * ImpressaoBoletoPelaTelaTituloReceber carry what one handler did to a later one.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;

// The constructor puts the form it is building here, which is how code without a pointer to the
// form reaches it.
platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Plain captions of the summary panels. resumoMoedas adds a currency symbol behind them and
// FormClose puts the plain text back.
const char kMoedaNacional[] = "Moeda Nacional";
const char kLiquidado[] = "Liquidado";

// Writable edits are white, locked ones grey; a locked edit still shows and takes no typing.
void escreve(QWidget* w, bool escrevivel) {
    // Edits and memos take the read-only flag. Any other widget passed in is just enabled and
    // coloured.
    if (auto* e = qobject_cast<CustomEdit*>(w)) e->SetReadOnly(!escrevivel);
    else if (auto* m = qobject_cast<Memo*>(w)) m->setReadOnly(!escrevivel);
    // Locking keeps the widget enabled so that its text can still be read and copied. It follows
    // that this call undoes an earlier setEnabled(false) on the same widget, so a rule that
    // disables a field must run after the ones that use escreve.
    w->setEnabled(true);
    SetColor(w, escrevivel ? clWindow() : clBtnFace());
}

// Blank text counts as empty, like null.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }
// Compares text, so "0" is zero here while "0.00" is not. Use it for codes and keys;
// AjustaDataDesconto adds a numeric test for an amount.
bool zeroOuVazio(const QVariant& v) { return vazio(v) || v.toString().trimmed() == QLatin1String("0"); }

// Settlements, issues and due dates are days, whatever hour the row that made them carried.
void mostraDias(DataSet& d, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
}

// Builds one caption + edit (+ search button) after another on a grid line.
struct Linhas {
    // Parent of the controls made here; the grid layout below is installed on it, so pai must not
    // have a layout already.
    QWidget* pai;
    DataSource* ds;
    QGridLayout* g;
    // The next free cell. Each helper places its controls there and moves coluna on by the cells
    // it used; the line changes when proxima is called.
    int linha = 0, coluna = 0;

    Linhas(QWidget* p, DataSource* d) : pai(p), ds(d), g(new QGridLayout(p)) {
        g->setContentsMargins(6, 4, 6, 4);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
    }
    void proxima() {
        ++linha;
        coluna = 0;
    }
    Label* rotulo(const QString& nome, const char* texto) {
        auto* l = new Label(pai, nome, u8(texto));
        g->addWidget(l, linha, coluna++);
        return l;
    }
    // Takes two cells, caption and edit. The edit's type is the template argument, a width of 0
    // leaves the edit to the layout, and rot hands the caption back to callers that change or hide
    // it later.
    template <class E = DBEdit>
    E* campo(const char* texto, const char* nome, const char* coluna_, int largura = 90, Label** rot = nullptr) {
        Label* l = rotulo(QString::fromLatin1(nome) + QStringLiteral("_Label"), texto);
        if (rot) *rot = l;
        auto* e = new E(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna_));
        if (largura) e->setFixedWidth(largura);
        g->addWidget(e, linha, coluna++);
        return e;
    }
    // Takes the caption's cell plus colunasDescricao cells for a box that holds the code, its
    // search button and, when a column is given, the description. The edit, button and description
    // get names derived from nome, and the constructor finds some of the descriptions by those
    // names.
    DBEdit* codigo(const char* texto, const char* nome, const char* coluna_, SpeedButton*& botao, int largura = 70, Label** rot = nullptr,
                   const char* descricao = nullptr, int colunasDescricao = 1) {
        Label* l = rotulo(QString::fromLatin1(nome) + QStringLiteral("_Label"), texto);
        if (rot) *rot = l;
        auto* caixa = new QWidget(pai);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* e = new DBEdit(caixa, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna_));
        e->setFixedWidth(largura);
        // mid(7) drops the seven letters of "DBEdit_", so DBEdit_Banco gets a button named
        // SB_Banco. A name with another prefix would give a wrong button name.
        botao = new SpeedButton(caixa, QStringLiteral("SB_") + QString::fromLatin1(nome).mid(7), QStringLiteral("..."));
        botao->setFixedWidth(22);
        h->addWidget(e);
        h->addWidget(botao);
        if (descricao) {
            auto* d = new DBText(caixa, QString::fromLatin1(nome) + QStringLiteral("_Descricao"), ds, QString::fromLatin1(descricao));
            d->setFixedWidth(230);
            // A long description (an account, a commitment) takes a second line instead of being cut.
            d->setWordWrap(true);
            h->addWidget(d);
        } else {
            h->addStretch();
        }
        // The box spans the same number of cells that coluna then moves on by; if the two
        // differed, the next control would overlap the box or leave a gap.
        g->addWidget(caixa, linha, coluna, 1, colunasDescricao);
        coluna += colunasDescricao;
        return e;
    }
    // Places a ready-made widget in the current line and steps over the cells it covers.
    void ocupa(QWidget* w, int colunas = 1) {
        g->addWidget(w, linha, coluna, 1, colunas);
        coluna += colunas;
    }
    // A caption, an edit and the currency symbol shown beside it.
    template <class E>
    E* comCifra(const char* texto, const char* nome, const char* coluna_, const char* nomeCifra, const char* colunaCifra, Label*& cifra) {
        // The symbol's label goes back through cifra, so that the form can hide it when the title
        // is in the national currency.
        rotulo(QString::fromLatin1(nome) + QStringLiteral("_Label"), texto);
        auto* caixa = new QWidget(pai);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        auto* e = new E(caixa, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna_));
        e->setFixedWidth(110);
        cifra = new DBText(caixa, QString::fromLatin1(nomeCifra), ds, QString::fromLatin1(colunaCifra));
        cifra->setFixedWidth(30);
        h->addWidget(e);
        h->addWidget(cifra);
        g->addWidget(caixa, linha, coluna++);
        return e;
    }
};

// A panel of captions and read-only or writable edits in a row, added to the row of panels.
struct CampoPainel {
    // Describes one edit of a row panel. The last member is the address of the form's own pointer,
    // which linhaPainel fills once the edit exists.
    const char *rotulo, *nome, *coluna;
    int largura;
    DBEdit** edit;
};
// Makes a framed row of edits and appends it to fileira. With leitura set, the edits are locked
// through escreve and still show their values. An empty caption adds no label.
Panel* linhaPainel(QWidget* pai, QHBoxLayout* fileira, const char* nome, DataSource* ds, bool leitura,
                   std::initializer_list<CampoPainel> campos) {
    auto* p = new Panel(pai, QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(4, 2, 4, 2);
    for (const CampoPainel& c : campos) {
        if (*c.rotulo) h->addWidget(new Label(p, QString::fromLatin1(c.nome) + QStringLiteral("_Label"), u8(c.rotulo)));
        const QString n = QString::fromLatin1(c.nome);
        // The kind of edit follows from its name: DBEdit_DataFechamentoCambio contains "Data" and
        // becomes a date edit, DBEdit_ValorFechamentoCambio a plain one. Renaming a control can
        // therefore change its type.
        DBEdit* e = n.contains(QLatin1String("Data")) ? new DBDateEdit(p, n, ds, QString::fromLatin1(c.coluna))
                                                       : new DBEdit(p, n, ds, QString::fromLatin1(c.coluna));
        e->setFixedWidth(c.largura);
        if (leitura) escreve(e, false);
        h->addWidget(e);
        *c.edit = e;
    }
    fileira->addWidget(p);
    return p;
}

// A caption and a value at fixed places of a summary panel.
struct LinhaResumo {
    // The two labels of one summary row, kept together so that resumoMoedas can move and hide them
    // as a pair.
    Label* rotulo;
    DBText* valor;
};
// Places the caption at 6 with width 92 and the value right behind it at 98 with width 100, so a
// row ends at 198 and fits the 210 wide foreign panel.
LinhaResumo linhaResumo(QWidget* pai, const char* nome, const char* texto, DataSource* ds, const char* coluna, int topo) {
    auto* l = new Label(pai, QStringLiteral("Label_") + QString::fromLatin1(nome), u8(texto));
    l->setGeometry(6, topo, 92, 14);
    auto* v = new DBText(pai, QStringLiteral("DBText_") + QString::fromLatin1(nome), ds, QString::fromLatin1(coluna));
    v->setGeometry(98, topo, 100, 14);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return {l, v};
}
// Changes the height of the row and keeps its horizontal places. Caption and value have separate
// tops because one of the layouts sets them two apart.
void colocaLinha(const LinhaResumo& l, int topoRotulo, int topoValor) {
    l.rotulo->move(l.rotulo->x(), topoRotulo);
    l.valor->move(l.valor->x(), topoValor);
}

// A grid that only shows its rows.
DBGrid* gradeLeitura(QWidget* aba, const char* nome, DataSource* ds, std::initializer_list<GridColumn> colunas) {
    // The grid is read-only as a whole. The remarks tab uses this helper too and opens its grid
    // again afterwards.
    auto* g = new DBGrid(aba, QString::fromLatin1(nome), ds);
    g->ReadOnly = true;
    AddColumns(g, colunas);
    return g;
}

}  // namespace

// Builds the whole form in the order its parts need each other: the list's data source, the
// queries with their handlers, the data sources over them, then the controls that bind to those.
// The dialogs are created when the tabs exist, and ligaCabecalho runs last, when the header's
// controls are all there.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(Form* owner, TF_Titulo_Receber_Novo* lista)
    : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(u8("Detalhes do Título a Receber"));
    F_Titulo_Receber_Novo_Detalhe = this;
    ds_ = lista->DS_Titulo_Receber;
    DataSource* ds = ds_;

    b_parcela = ToolBar1->AddButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    b_parcela->resize(100, b_parcela->height());
    b_parcela->OnClick = [this](QObject* s) { b_parcelaClick(s); };
    b_aprovacao = ToolBar1->AddButton(QStringLiteral("b_aprovacao"), u8("Enviar Aprovação"), u8("Enviar Título para Aprovação"));
    b_aprovacao->resize(120, b_aprovacao->height());
    b_aprovacao->OnClick = [this](QObject* s) { B_EnviarAprovacaoClick(s); };

    auto consulta = [this](const char* nome, const char* sql) { return velmo::CriaConsulta(this, nome, sql); };
    // These queries are created closed. abreConsultasDoTitulo, AbreHistoricoLista and the tab
    // change fill their parameters and open them.
    Q_Baixa = consulta("Q_Baixa", Q_Baixa_SQL);
    Q_ConfigVelmo = consulta("Q_ConfigVelmo", Q_ConfigVelmo_SQL);
    Q_Resumo = consulta("Q_Resumo", Q_Resumo_SQL);
    Q_Cotacao = consulta("Q_Cotacao", Q_Cotacao_SQL);
    Q_Bordero = consulta("Q_Bordero", Q_Bordero_SQL);
    Q_Comissao = consulta("Q_Comissao", Q_Comissao_SQL);
    Q_HistCancelamentoBaixa = consulta("Q_HistCancelamentoBaixa", Q_HistCancelamentoBaixa_SQL);
    Q_Comissao_Transferida = consulta("Q_Comissao_Transferida", Q_Comissao_Transferida_SQL);
    // Display formats are set on the fields after each opening. A column the query lacks is
    // skipped, here and in the other handlers that set formats.
    Q_Baixa->AfterOpen = [](DataSet& d) {
        for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
        // A rate keeps its four places, as the title list and the summary show it.
        if (auto* f = d.FindField(QStringLiteral("VALOR_COTACAO"))) f->DisplayFormat = QStringLiteral(",0.0000");
        mostraDias(d, {"DATA", "DATA_LIQUIDACAO", "DATA_PAGAMENTO"});
    };
    Q_Resumo->AfterOpen = [this](DataSet& d) { Q_ResumoAfterOpen(d); };
    Q_Bordero->AfterOpen = [this](DataSet& d) { Q_BorderoAfterOpen(d); };
    // The parameters are read from the title row at the moment of opening, so whoever opens the
    // quotation query does not have to fill them first.
    Q_Cotacao->BeforeOpen = [this](DataSet& d) { Q_CotacaoBeforeOpen(d); };
    Q_Comissao->AfterOpen = [](DataSet& d) {
        for (const char* c : {"VALOR_BASE", "VALOR_COMISSAO"})
            if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
        mostraDias(d, {"EMISSAO_TITULO_PAGAR", "VENCIMENTO_TITULO_PAGAR"});
    };
    Q_HistCancelamentoBaixa->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
        mostraDias(d, {"DATA_BAIXA"});
    };
    // Binds the current title just before opening, which lets mostraComissaoTransferida simply
    // close and open the query.
    Q_Comissao_Transferida->BeforeOpen = [this](DataSet& d) {
        static_cast<platform::db::Query&>(d).ParamByName(QStringLiteral("SEQUENCIAL")).setValue(valor("SEQUENCIAL_TITULO_RECEBER"));
    };
    Q_Observacao = consulta("Q_Observacao", Q_Observacao_SQL);
    qryTituloReceberBoleto = consulta("qryTituloReceberBoleto", qryTituloReceberBoleto_SQL);
    Q_Comentario = consulta("Q_Comentario", Q_Comentario_SQL);
    Q_Observacao->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    // Gives the remarks their insert, modify and delete statements. Changed rows wait in the query
    // until the commit step set in FormCreate applies them.
    velmo::LigaAtualizacao(*Q_Observacao, Upd_Observacao, Upd_Observacao_Insert_SQL, Upd_Observacao_Modify_SQL, Upd_Observacao_Delete_SQL);
    Q_Observacao->AfterInsert = [this](DataSet& d) { Q_ObservacaoAfterInsert(d); };
    qryTituloReceberBoleto->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_BOLETO"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Observacao = new DataSource(this, QStringLiteral("DS_Observacao"), Q_Observacao);
    dsTituloReceberBoleto = new DataSource(this, QStringLiteral("dsTituloReceberBoleto"), qryTituloReceberBoleto);
    Ds_Comentario = new DataSource(this, QStringLiteral("Ds_Comentario"), Q_Comentario);
    DS_Baixa = new DataSource(this, QStringLiteral("DS_Baixa"), Q_Baixa);
    DS_Resumo = new DataSource(this, QStringLiteral("DS_Resumo"), Q_Resumo);
    DS_Cotacao = new DataSource(this, QStringLiteral("DS_Cotacao"), Q_Cotacao);
    DS_Bordero = new DataSource(this, QStringLiteral("DS_Bordero"), Q_Bordero);
    DS_Comissao = new DataSource(this, QStringLiteral("DS_Comissao"), Q_Comissao);
    DS_HistCancelamentoBaixa = new DataSource(this, QStringLiteral("DS_HistCancelamentoBaixa"), Q_HistCancelamentoBaixa);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    // ---- header: two coded fields with their descriptions and one plain field a line ----
    auto* cabecalho = new QWidget(Panel_Client);
    {
        // The header is bound to the list's data source, so its edits show and change the title
        // row the list stands on.
        Linhas l(cabecalho, ds);
        DBEdit_EmpresaLocal = l.codigo("Local", "DBEdit_EmpresaLocal", "CODIGO_EMPRESA_LOCAL", SB_EmpresaLocal, 50, nullptr,
                                       "RAZAO_SOCIAL_EMPRESA_ORIGEM");
        DBEdit_Empresa = l.codigo("Empresa", "DBEdit_Empresa", "CODIGO_EMPRESA", SB_Empresa, 50, nullptr, "RAZAO_SOCIAL_EMPRESA");
        // The key is locked once here; none of the locking methods below touches it.
        DBEdit_Chave = l.campo("Chave", "DBEdit_Chave", "CHAVE", 110);
        DBEdit_Chave->SetReadOnly(true);
        SetColor(DBEdit_Chave, clBtnFace());
        l.proxima();
        DBEdit_EspecieTitulo = l.codigo("Espécie", "DBEdit_EspecieTitulo", "CODIGO_ESPECIE", SB_EspecieTitulo, 50, nullptr,
                                        "DESCRICAO_ESPECIE_TITULO");
        DBEdit_Cliente = l.codigo("Cliente", "DBEdit_Cliente", "CODIGO_CLIENTE", SB_Cliente, 70, nullptr, "RAZAO_SOCIAL_CLIENTE");
        DBEdit_Numero = l.campo("Número", "DBEdit_Numero", "NUMERO_TITULO", 110);
        l.proxima();
        DBEdit_Cedente = l.codigo("Cedente", "DBEdit_Cedente", "CODIGO_CEDENTE", SB_Cedente, 70, nullptr, "RAZAO_SOCIAL_CEDENTE");
        DBEdit_Emitente = l.codigo("Emitente", "DBEdit_Emitente", "CODIGO_CLIENTE_EMITENTE", SB_Emitente, 70, nullptr, "EMITENTE");
        l.rotulo(QStringLiteral("Label_CNPJ_Label"), "CNPJ");
        Label_CNPJ = new Label(cabecalho, QStringLiteral("Label_CNPJ"), QString());
        Label_CNPJ->setFixedWidth(120);
        l.ocupa(Label_CNPJ);
        l.proxima();
        DBEdit_Representante = l.codigo("Agente", "DBEdit_Representante", "CODIGO_REPRESENTANTE", SB_Representante, 70, nullptr,
                                        "RAZAO_SOCIAL_REPRESENTANTE");
        // The caption is kept because FormShow renames it to the account wording when the unified
        // chart of accounts is in use.
        DBEdit_Empenho = l.codigo("Empenho", "DBEdit_Empenho", "CODIGO_EMPENHO", SB_Empenho, 70, &Label_Empenho, "DESCRICAO_EMPENHO");
        Label_DocumentoOrigem = l.rotulo(QStringLiteral("Label_DocumentoOrigem"), "Documento Origem");
        Edit_DocumentoOrigem = new Edit(cabecalho, QStringLiteral("Edit_DocumentoOrigem"));
        Edit_DocumentoOrigem->SetReadOnly(true);
        Edit_DocumentoOrigem->setFixedWidth(110);
        l.ocupa(Edit_DocumentoOrigem);
        l.proxima();
        DBEdit_ObjetoCusto = l.codigo("Objeto Custo", "DBEdit_ObjetoCusto", "CODIGO_OBJETO_CUSTO", SB_ObjetoCusto, 70,
                                      &Label_ObjetoCusto, "DESCRICAO_OBJETO_CUSTO");
        DBEdit_Especie = l.codigo("Espécie Cobrança", "DBEdit_Especie", "ID_ESPECIE_COBRANCA", SB_Especie, 50, nullptr,
                                  "DESCRICAO_ESPECIE_COBRANCA");
        l.proxima();
        DBEdit_Banco = l.codigo("Banco", "DBEdit_Banco", "CODIGO_BANCO", SB_Banco, 50, nullptr, "NOME_BANCO");
        DBEdit_Conta = l.codigo("Conta Corrente", "DBEdit_Conta", "NUMERO_CONTA", SB_Conta, 90, &Label_Conta, "NOME_CONTA_CORRENTE");
        // This is the description that codigo made for the account, found by its derived name.
        // FormShow hides it together with the edit, the button and the caption.
        Label_NomeConta = cabecalho->findChild<Label*>(QStringLiteral("DBEdit_Conta_Descricao"));
        // Column indexes count from 0, so columnCount() names the column after the last one. It
        // takes the spare width and the fields stay together on the left.
        l.g->setColumnStretch(l.g->columnCount(), 1);
        // Hidden until the header's rules show them: the cost object where the company requires
        // one, the document of origin once the origin is billing.
        for (QWidget* w : {static_cast<QWidget*>(Label_ObjetoCusto), static_cast<QWidget*>(DBEdit_ObjetoCusto),
                           static_cast<QWidget*>(SB_ObjetoCusto),
                           static_cast<QWidget*>(cabecalho->findChild<Label*>(QStringLiteral("DBEdit_ObjetoCusto_Descricao"))),
                           static_cast<QWidget*>(Label_DocumentoOrigem), static_cast<QWidget*>(Edit_DocumentoOrigem)})
            w->setVisible(false);
    }
    v->addWidget(cabecalho);

    auto* faixa = new QWidget(Panel_Client);
    auto* hf = new QHBoxLayout(faixa);
    hf->setContentsMargins(0, 0, 0, 0);
    // Only the group and its column are set here. Its choices depend on the configuration and are
    // filled in FormCreate.
    AdrockDBRadioGroup1 = new DBRadioGroup(faixa, QStringLiteral("AdrockDBRadioGroup1"), QStringLiteral("Origem"), ds,
                                           QStringLiteral("ORIGEM"));
    hf->addWidget(AdrockDBRadioGroup1);
    Panel_Correspondente = new Panel(faixa, QStringLiteral("Panel_Correspondente"));
    {
        Linhas l(Panel_Correspondente, ds);
        DBEdit_BancoCorrespondente = l.campo("Banco Correspondente", "DBEdit_BancoCorrespondente", "BANCO_CORRESPONDENTE", 50);
        l.proxima();
        DBEdit_ContaCorrespondente = l.campo("Conta Correspondente", "DBEdit_ContaCorrespondente", "NUMERO_CONTA_CORRES", 90);
        // The correspondent bank and account are shown for information; FormShow hides the panel
        // when the title has no correspondent account.
        for (DBEdit* e : {DBEdit_BancoCorrespondente, DBEdit_ContaCorrespondente}) escreve(e, false);
    }
    hf->addWidget(Panel_Correspondente);
    auto* usuarios = new GroupBox(faixa, QStringLiteral("GroupBox_Usuarios"), QString());
    {
        Linhas l(usuarios, ds);
        DBEdit_UsuarioCriacao = l.campo("Criação", "DBEdit_UsuarioCriacao", "USUARIO_CRIACAO", 110);
        DBEdit_DataCriacao = l.campo("", "DBEdit_DataCriacao", "DATA_CRIACAO", 130);
        l.proxima();
        DBEdit_UsuarioAprova = l.campo("Aprovação", "DBEdit_UsuarioAprova", "USUARIO_APROVA", 110);
        DBEdit_DataAprova = l.campo("", "DBEdit_DataAprova", "DATA_APROVA", 130);
        // Who created and who approved the title, and when, is display only.
        for (DBEdit* e : {DBEdit_UsuarioCriacao, DBEdit_DataCriacao, DBEdit_UsuarioAprova, DBEdit_DataAprova}) escreve(e, false);
    }
    hf->addWidget(usuarios);
    Panel_Aprovacao = new Panel(faixa, QStringLiteral("Panel_Aprovacao"));
    // CoresSituacaoAprovacao paints this panel in the colour of the approval state. Without the
    // filled background Qt would not paint that colour behind the labels.
    Panel_Aprovacao->setAutoFillBackground(true);
    Panel_Aprovacao->setMinimumWidth(170);
    {
        auto* va = new QVBoxLayout(Panel_Aprovacao);
        Label_Aprovacao = new Label(Panel_Aprovacao, QStringLiteral("Label_Aprovacao"), u8("Aprovação"));
        DBText_SituacaoAprovacao = new DBText(Panel_Aprovacao, QStringLiteral("DBText_SituacaoAprovacao"), ds,
                                              QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"));
        QFont fonte = DBText_SituacaoAprovacao->font();
        fonte.setBold(true);
        DBText_SituacaoAprovacao->setFont(fonte);
        va->addWidget(Label_Aprovacao);
        va->addWidget(DBText_SituacaoAprovacao);
    }
    hf->addWidget(Panel_Aprovacao);
    hf->addStretch();
    v->addWidget(faixa);

    // ---- tabs ----
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    // The pages appear in the order in which they are added. FormShow hides some of them by
    // configuration or content, and PageControl1Change loads several of the others when they are
    // chosen.
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
    TabSheet5 = PageControl1->AddPage(QStringLiteral("TabSheet5"), u8("Instruções"));
    TabBoleto = PageControl1->AddPage(QStringLiteral("TabBoleto"), QStringLiteral("Boleto"));
    TabSheet4 = PageControl1->AddPage(QStringLiteral("TabSheet4"), u8("Negociação"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), u8("Histórico Recebimento"));
    TabConversao = PageControl1->AddPage(QStringLiteral("TabConversao"), u8("Conversão"));
    TabSerasa = PageControl1->AddPage(QStringLiteral("TabSerasa"), QStringLiteral("Serasa/PEFIN"));
    TabSheet7 = PageControl1->AddPage(QStringLiteral("TabSheet7"), QStringLiteral("Lucros e Perdas"));
    TabSheet3 = PageControl1->AddPage(QStringLiteral("TabSheet3"), u8("Observações"));
    TabSheet6 = PageControl1->AddPage(QStringLiteral("TabSheet6"), u8("Comentários"));
    TabSheet8 = PageControl1->AddPage(QStringLiteral("TabSheet8"), u8("Comissão"));
    TabSheet9 = PageControl1->AddPage(QStringLiteral("TabSheet9"), u8("Hist. Cancelamento Baixa"));

    // "Documento".
    {
        Linhas l(TabSheet1, ds);
        // This caption is kept because FormShow switches it between the issue and the movement
        // wording, depending on the company's parameters.
        DBEdit_Emissao = l.campo<DBDateEdit>("Emissão", "DBEdit_Emissao", "DATA_EMISSAO", 95, &Label_Emissao);
        DBEdit_VencimentoOriginal = l.campo<DBDateEdit>("Vencimento Original", "DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", 95);
        DBEdit_Vencimento = l.campo<DBDateEdit>("Vencimento", "DBEdit_Vencimento", "DATA_VENCIMENTO", 95);
        DBEdit_Moeda = l.codigo("Moeda", "DBEdit_Moeda", "CODIGO_INDICE", SB_Moeda, 50, nullptr, "DESCRICAO_INDICE");
        l.proxima();
        DBEdit_Valor = l.campo<DBCurrencyEdit>("Valor", "DBEdit_Valor", "VALOR", 110);
        DBEdit_Multa = l.campo<DBNumberEdit>("Multa", "DBEdit_Multa", "MULTA", 95);
        DBEdit_Mora = l.campo<DBNumberEdit>("Mora Diária", "DBEdit_Mora", "MORA_DIARIA", 95);
        DBEdit_Despesas = l.campo<DBCurrencyEdit>("Despesas", "DBEdit_Despesas", "DESPESAS", 110);
        l.proxima();
        DBEdit_Desconto = l.campo<DBNumberEdit>("Desconto", "DBEdit_Desconto", "DESCONTO", 110);
        DBEdit_DataDesconto = l.campo<DBDateEdit>("%  até", "DBEdit_DataDesconto", "DATA_DESCONTO", 95);
        DBEdit_Abatimento = l.comCifra<DBCurrencyEdit>("Abatimento", "DBEdit_Abatimento", "ABATIMENTO", "Label_CifraAbatimento",
                                                        "CIFRA_MOEDA_NACIONAL", Label_CifraAbatimento);
        DBEdit_ValorAtualizado = l.comCifra<DBCurrencyEdit>("Valor Atualizado", "DBEdit_ValorAtualizado", "VALOR_ATUALIZADO",
                                                             "Label_CifraAtualizado", "CIFRA_MOEDA_NACIONAL", Label_CifraAtualizado);
        // The rebate is the instructions' to set, the updated value the database's.
        escreve(DBEdit_Abatimento, false);
        escreve(DBEdit_ValorAtualizado, false);
        l.proxima();
        DBEdit_NumeroTituloBanco = l.campo("Nº Título Banco", "DBEdit_NumeroTituloBanco", "NUMERO_TITULO_BANCO", 110);
        DBEdit_NossoNumeroCorrespondente =
            l.campo("Nº Título Banco Correspondente", "DBEdit_NossoNumeroCorrespondente", "NOSSO_NUMERO_BCOCORRESPONDENTE", 110);
        escreve(DBEdit_NossoNumeroCorrespondente, false);
        DBEdit_DataBaixaPerda = l.campo<DBDateEdit>("Data Baixa Perda", "DBEdit_DataBaixaPerda", "DATA_BAIXA_PERDA", 95);
        l.proxima();
        l.rotulo(QStringLiteral("DBMemo_Observacao_Label"), "Observação");
        DBMemo_Observacao = new DBMemo(TabSheet1, QStringLiteral("DBMemo_Observacao"), ds, QStringLiteral("OBSERVACAO"));
        DBMemo_Observacao->setFixedHeight(44);
        // The caption's cell and these seven make eight, the width of the first line with its four
        // captioned fields. The panels below span the same eight.
        l.ocupa(DBMemo_Observacao, 7);
        l.proxima();
        auto* paineis = new QWidget(TabSheet1);
        auto* hp = new QHBoxLayout(paineis);
        hp->setContentsMargins(0, 0, 0, 0);
        // The notes behind the title are locked, while the exchange closing panel further down is
        // made with leitura false and can be typed in. FormActivate hides the incoming note's
        // panel when the title has none.
        Panel_NotaSaida = linhaPainel(paineis, hp, "Panel_NotaSaida", ds, true,
                                      {{"Nota Saída", "DBEdit_NotaSaida", "NOTA_SAIDA", 70, &DBEdit_NotaSaida},
                                       {"Espécie", "DBEdit_EspecieNota", "ESPECIE_NOTA", 40, &DBEdit_EspecieNota},
                                       {"Série", "DBEdit_SerieNota", "SERIE_NOTA", 40, &DBEdit_SerieNota}});
        Panel_NotaEntrada = linhaPainel(paineis, hp, "Panel_NotaEntrada", ds, true,
                                        {{"Nota Entrada", "DBEdit_NotaEntrada", "NOTA_ENTRADA", 70, &DBEdit_NotaEntrada},
                                         {"Espécie", "DBEdit_EspecieNotaEntrada", "ESPECIE", 40, &DBEdit_EspecieNotaEntrada},
                                         {"Série", "DBEdit_SerieNotaEntrada", "SERIE", 40, &DBEdit_SerieNotaEntrada}});
        linhaPainel(paineis, hp, "Panel_FechamentoCambio", ds, false,
                    {{"Fechamento Câmbio", "DBEdit_DataFechamentoCambio", "DATA_FECHAMENTO_CAMBIO", 95, &DBEdit_DataFechamentoCambio},
                     {"", "DBEdit_ValorFechamentoCambio", "VALOR_FECHAMENTO_CAMBIO", 80, &DBEdit_ValorFechamentoCambio}});
        hp->addStretch();
        l.ocupa(paineis, 8);
        l.proxima();
        auto* cotacoes = new QWidget(TabSheet1);
        auto* hc = new QHBoxLayout(cotacoes);
        hc->setContentsMargins(0, 0, 0, 0);
        Panel_CotacaoDia = linhaPainel(cotacoes, hc, "Panel_CotacaoDia", ds, true,
                                       {{"Cotação Dia", "DBEdit_CotacaoDia", "COTACAO_DIA", 150, &DBEdit_CotacaoDia}});
        linhaPainel(cotacoes, hc, "Panel_CotacaoEmissao", ds, true,
                    {{"Cotação Dia Emissão", "DBEdit_CotacaoEmissao", "COTACAO_EMISSAO", 150, &DBEdit_CotacaoEmissao}});
        hc->addStretch();
        l.ocupa(cotacoes, 8);
        // The row after the last one and the ninth column take the spare room, so the fields keep
        // their size in the upper left corner.
        l.g->setRowStretch(l.linha + 1, 1);
        l.g->setColumnStretch(8, 1);
    }

    // "Instruções".
    {
        auto* vi = new QVBoxLayout(TabSheet5);
        Q_Instrucao = velmo::CriaConsulta(this, "Q_Instrucao", Q_Instrucao_SQL);
        // Like the remarks, instructions are kept as pending changes with their own statements and
        // applied by the form's commit step.
        velmo::LigaAtualizacao(*Q_Instrucao, Upd_Instrucao, Upd_Instrucao_Insert_SQL, Upd_Instrucao_Modify_SQL, Upd_Instrucao_Delete_SQL);
        Q_Instrucao->AfterInsert = [this](DataSet& d) { Q_InstrucaoAfterInsert(d); };
        // Opening runs the same handler as scrolling, so the delete and modify buttons are also
        // set when the title has no instructions at all.
        Q_Instrucao->AfterOpen = [this](DataSet& d) { Q_InstrucaoAfterScroll(d); };
        Q_Instrucao->AfterScroll = [this](DataSet& d) { Q_InstrucaoAfterScroll(d); };
        Q_Instrucao->BeforePost = [this](DataSet& d) { Q_InstrucaoBeforePost(d); };
        Q_Instrucao->BeforeDelete = [this](DataSet& d) { Q_InstrucaoBeforeDelete(d); };
        Q_Instrucao->AfterPost = [this](DataSet& d) { Q_InstrucaoAfterPost(d); };
        DSQ_Instrucao_Titulo = new DataSource(this, QStringLiteral("DSQ_Instrucao_Titulo"), Q_Instrucao);
        DBGrid_Instrucao = gradeLeitura(TabSheet5, "DBGrid_Instrucao", DSQ_Instrucao_Titulo,
                                        {{.Caption = "Chave", .FieldName = "SEQUENCIAL_INSTRUCAO_RECEBER", .Width = 60},
                                         {.Caption = "Data", .FieldName = "DATA", .Width = 110},
                                         {.Caption = "Usuário", .FieldName = "USERNAME", .Width = 90},
                                         {.Caption = "Instrução", .FieldName = "CODIGO_INSTRUCAO_COBRANCA", .Width = 70},
                                         {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 260},
                                         {.Caption = "Complemento", .FieldName = "COMPLEMENTO", .Width = 120},
                                         {.Caption = "Observação", .FieldName = "OBSERVACAO_MOSTRAR", .Width = 200},
                                         {.Caption = "Remessa", .FieldName = "NUMERO_REMESSA", .Width = 70},
                                         {.Caption = "Retorno", .FieldName = "SEQUENCIAL_RETORNO", .Width = 70},
                                         {.Caption = "Data Remessa", .FieldName = "DATA_REMESSA", .Width = 110},
                                         {.Caption = "Data Retorno", .FieldName = "DATA_RETORNO", .Width = 110},
                                         {.Caption = "Usuário Visto", .FieldName = "USUARIO_VISTO", .Width = 100},
                                         {.Caption = "Data Visto", .FieldName = "DATA_VISTO", .Width = 130},
                                         {.Caption = "Usuário Aprovação", .FieldName = "USUARIO_APROVACAO", .Width = 110},
                                         {.Caption = "Data Aprovação", .FieldName = "DATA_APROVACAO", .Width = 130},
                                         {.Caption = "Data Criação", .FieldName = "DATA_CRIACAO", .Width = 120}});
        DBGrid_Instrucao->setToolTip(u8("Duplo clique para mostrar a observação"));
        // The instruction's date with its time; the grid keeps the texts it has made, so the
        // format goes in where the text is made.
        DBGrid_Instrucao->OnGetText = [](const Grid& g, int record, int coluna, const QString& texto) -> QString {
            auto* ds = g.DataSet();
            platform::db::Field* f = ds ? ds->FindField(QStringLiteral("DATA")) : nullptr;
            // Other columns, and a grid without this field, keep the text they already have.
            if (!f || coluna != g.ColumnIndex(QStringLiteral("DATA"))) return texto;
            const QVariant v = f->ValueOf(ds->RecordRaw(record, f->Index()));
            if (v.isNull() || !v.isValid()) return texto;
            // The value may arrive as a plain date or as a date with time. Each goes to the
            // overload of its own type, and a plain date shows no real hour.
            return v.typeId() == QMetaType::QDate ? rtl::FormatDateTime(QStringLiteral("DD/MM/YYYY HH:NN"), v.toDate())
                                                  : rtl::FormatDateTime(QStringLiteral("DD/MM/YYYY HH:NN"), v.toDateTime());
        };
        vi->addWidget(DBGrid_Instrucao, 1);
        auto* botoes = new QHBoxLayout();
        b_add_instrucao = new SpeedButton(TabSheet5, QStringLiteral("b_add_instrucao"), u8("Adiciona"));
        b_mod_Instrucao = new SpeedButton(TabSheet5, QStringLiteral("b_mod_Instrucao"), u8("Modifica"));
        b_del_instrucao = new SpeedButton(TabSheet5, QStringLiteral("b_del_instrucao"), u8("Exclui"));
        botoes->addWidget(b_add_instrucao);
        botoes->addWidget(b_mod_Instrucao);
        botoes->addWidget(b_del_instrucao);
        botoes->addStretch();
        vi->addLayout(botoes);
        b_add_instrucao->OnClick = [this](QObject* s) { b_add_instrucaoClick(s); };
        b_del_instrucao->OnClick = [this](QObject* s) { b_del_instrucaoClick(s); };
        b_mod_Instrucao->OnClick = [this](QObject* s) { b_mod_InstrucaoClick(s); };
        PopupMenu_Instrucao = new PopupMenu(this, QStringLiteral("PopupMenu_Instrucao"));
        Adiciona_Instrucao = PopupMenu_Instrucao->AddItem(QStringLiteral("Adiciona_Instrucao"), u8("Adiciona"), QKeySequence(Qt::Key_Insert));
        Exclui_Instrucao =
            PopupMenu_Instrucao->AddItem(QStringLiteral("Exclui_Instrucao"), u8("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // The menu entries press the buttons, so menu, shortcut key and button share one handler
        // each.
        Adiciona_Instrucao->OnClick = [this](QObject*) { b_add_instrucao->Press(); };
        Exclui_Instrucao->OnClick = [this](QObject*) { b_del_instrucao->Press(); };
        AttachPopupMenu(DBGrid_Instrucao, PopupMenu_Instrucao);
        DBGrid_Instrucao->OnTitleClick = [](Grid& g, int c) { velmo::OrdenaPorColuna(g, c); };
        DBGrid_Instrucao->OnDblClick = [this](QObject* s) { DBGrid_InstrucaoDblClick(s); };
    }

    // "Boleto".
    {
        auto* vb = new QVBoxLayout(TabBoleto);
        // The slip buttons sit in a panel of their own because VerificaAutorizacaoFornecedor
        // disables the panel's controls in one call.
        Panel_BotoesBoleto = new Panel(TabBoleto, QStringLiteral("Panel_BotoesBoleto"));
        auto* hb = new QHBoxLayout(Panel_BotoesBoleto);
        hb->setContentsMargins(4, 4, 4, 4);
        btnVisualiza = new SpeedButton(Panel_BotoesBoleto, QStringLiteral("btnVisualiza"), QStringLiteral("Visualiza"));
        btnEnvia = new SpeedButton(Panel_BotoesBoleto, QStringLiteral("btnEnvia"), QStringLiteral("Envia"));
        btnAtualizar = new SpeedButton(Panel_BotoesBoleto, QStringLiteral("btnAtualizar"), QStringLiteral("Atualizar"));
        btnSubstituir = new SpeedButton(Panel_BotoesBoleto, QStringLiteral("btnSubstituir"), QStringLiteral("Substituir"));
        btnComplementar = new SpeedButton(Panel_BotoesBoleto, QStringLiteral("btnComplementar"), QStringLiteral("Complementar"));
        for (SpeedButton* b : {btnVisualiza, btnEnvia, btnAtualizar, btnSubstituir, btnComplementar}) hb->addWidget(b);
        btnVisualiza->OnClick = [this](QObject* s) { btnVisualizaBoletoClick(s); };
        btnEnvia->OnClick = [this](QObject* s) { btnEnviaClick(s); };
        // The button captioned "Atualizar" makes a new slip for the title; the handler's name
        // tells more than the caption.
        btnAtualizar->OnClick = [this](QObject* s) { btnNovoBoletoClick(s); };
        btnSubstituir->OnClick = [this](QObject* s) { btnSubstituirBoletoClick(s); };
        btnComplementar->OnClick = [this](QObject* s) { btnComplementarClick(s); };
        hb->addStretch();
        vb->addWidget(Panel_BotoesBoleto);
        DBGrid_Boleto = gradeLeitura(TabBoleto, "DBGrid_Boleto", dsTituloReceberBoleto, {{.Caption = "Origem", .FieldName = "DESCRICAO_ORIGEM", .Width = 90},
                                   {.Caption = "Criação", .FieldName = "DATA_CRIACAO", .Width = 130},
                                   {.Caption = "Usuário", .FieldName = "USUARIO_CRIACAO", .Width = 110},
                                   {.Caption = "Valor Boleto", .FieldName = "VALOR_BOLETO", .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                   {.Caption = "Justificativa", .FieldName = "JUSTIFICATIVA", .Width = 360}});
        vb->addWidget(DBGrid_Boleto, 1);
    }

    // "Negociação".
    {
        // This tab is bound to the bordereau query, not to the title, so its texts are empty for a
        // title that was never negotiated. FormShow hides the tab in that case.
        Linhas l(TabSheet4, DS_Bordero);
        // A caption with a display text that takes colunas cells. With the captions counted, the
        // first three lines each fill eight cells.
        auto mostra = [&](const char* texto, const char* nome, const char* coluna, int colunas = 1) {
            l.rotulo(QString::fromLatin1(nome) + QStringLiteral("_Label"), texto);
            auto* t = new DBText(TabSheet4, QString::fromLatin1(nome), DS_Bordero, QString::fromLatin1(coluna));
            t->setMinimumWidth(90);
            l.ocupa(t, colunas);
        };
        mostra("Borderô", "DBText_Bordero", "SEQUENCIAL_BORDERO");
        mostra("Data ", "DBText_DataBordero", "DATA");
        mostra("Carteira ", "DBText_Carteira", "CARTEIRA");
        mostra("Quantidade Títulos ", "DBText_QuantidadeTitulos", "QUANTIDADE_TITULOS");
        l.proxima();
        mostra("Factoring ", "DBText_Factoring", "FACTORING", 3);
        mostra("Taxa ", "DBText_Taxa", "TAXA");
        mostra("Custo Registro ", "DBText_CustoRegistro", "CUSTO_REGISTRO");
        l.proxima();
        mostra("Banco ", "DBText_Banco", "BANCO", 3);
        mostra("Conta Corrente ", "DBText_ContaCorrente", "CONTA_CORRENTE", 3);
        l.proxima();
        mostra("Produto Financeiro ", "DBText_ProdutoFinanceiro", "PRODUTO_FINANCEIRO", 3);
        l.proxima();
        mostra("Valor Bruto ", "DBText_ValorBruto", "VALOR_BRUTO");
        mostra("Taxa ", "DBText_ValorTaxaBanco", "VALOR_TAXA_BANCO");
        mostra("Juros ", "DBText_ValorJuros", "VALOR_JUROS");
        mostra("Tarifa ", "DBText_ValorTarifa", "VALOR_TARIFA");
        l.proxima();
        mostra("Recompra ", "DBText_Recompra", "RECOMPRA");
        mostra("Outras Taxas ", "DBText_OutrasTaxas", "OUTRAS_TAXAS");
        mostra("Valor Líquido ", "DBText_ValorLiquido", "VALOR_LIQUIDO");
        l.proxima();
        auto* tipo = new GroupBox(TabSheet4, QStringLiteral("GroupBox_TipoNegociacao"), QString());
        auto* ht = new QHBoxLayout(tipo);
        rbBanco = new QRadioButton(QStringLiteral("Banco"), tipo);
        rbBanco->setObjectName(QStringLiteral("rbBanco"));
        rbFactoring = new QRadioButton(QStringLiteral("Factoring"), tipo);
        rbFactoring->setObjectName(QStringLiteral("rbFactoring"));
        for (QRadioButton* r : {rbBanco, rbFactoring}) {
            // An exclusive radio button cannot be unchecked by code while it is the checked one of
            // its group. Q_BorderoAfterOpen has to clear both, so the exclusion is off and that
            // handler keeps at most one checked.
            r->setAutoExclusive(false);
            r->setEnabled(false);
            ht->addWidget(r);
        }
        l.ocupa(tipo, 3);
        // Not bound to a column: PageControl1Change sets the mark from the title when this tab is
        // opened.
        cbRetornadoCarteira = new CheckBox(TabSheet4, QStringLiteral("cbRetornadoCarteira"), u8("Título retornado para a Carteira de Cobrança"));
        cbRetornadoCarteira->setEnabled(false);
        l.ocupa(cbRetornadoCarteira, 4);
        l.g->setRowStretch(l.linha + 1, 1);
        l.g->setColumnStretch(8, 1);
    }

    // "Histórico Recebimento" with the currency summary.
    {
        auto* vh = new QVBoxLayout(TabSheet2);
        DBGrid1 = gradeLeitura(TabSheet2, "DBGrid1", DS_Baixa, {{.Caption = "Recebimento", .FieldName = "DATA", .Width = 80},
                             {.Caption = "Crédito Conta", .FieldName = "DATA_LIQUIDACAO", .Width = 80},
                             {.Caption = "Tipo Baixa", .FieldName = "TIPO_BAIXA", .Width = 60},
                             {.Caption = "Descrição", .FieldName = "DESCRICAO_BAIXA", .Width = 120},
                             {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 50},
                             {.Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 80},
                             {.Caption = "Banco", .FieldName = "BANCO", .Width = 50},
                             {.Caption = "Agência", .FieldName = "AGENCIA", .Width = 60},
                             {.Caption = "Conta", .FieldName = "CONTA", .Width = 80},
                             {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 130},
                             {.Caption = "Código Transação", .FieldName = "ID_TRANSACAO_LIQUIDACAO", .Width = 90},
                             {.Caption = "Moeda", .FieldName = "CIFRA", .Width = 45},
                             {.Caption = "Valor", .FieldName = "VALOR", .Width = 90},
                             {.Caption = "Acréscimos", .FieldName = "ACRESCIMOS", .Width = 80},
                             {.Caption = "Descontos", .FieldName = "DESCONTOS", .Width = 80},
                             {.Caption = "Valor Líquido", .FieldName = "VALOR_LIQUIDO", .Width = 90},
                             {.Caption = "Cotação", .FieldName = "VALOR_COTACAO", .Width = 70},
                             {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 90},
                             {.Caption = "Data Criação", .FieldName = "DATA_CRIACAO", .Width = 120},
                             {.Caption = "Comprov. Retenção", .FieldName = "NUMERO_COMPROVANTE_RETENCAO", .Width = 100},
                             {.Caption = "Data Pagto", .FieldName = "DATA_PAGAMENTO", .Width = 80},
                             {.Caption = "Fatura", .FieldName = "NUMERO_FATURA", .Width = 80},
                             {.Caption = "Observação", .FieldName = "OBSERVACAO", .Width = 200},
                             {.Caption = "Origem", .FieldName = "DESCRICAO_ORIGEM_LANCAMENTO", .Width = 70}});
        DBGrid1->OnTitleClick = [this](Grid& g, int c) { DBGrid1TitleClick(g, c); };
        vh->addWidget(DBGrid1, 1);

        Panel_Resumo = new Panel(TabSheet2, QStringLiteral("Panel_Resumo"));
        // The summary is laid out by fixed coordinates. The panels inside are 104 high and
        // resumoMoedas makes them lower when fewer rows are shown.
        Panel_Resumo->setFixedHeight(108);
        vh->addWidget(Panel_Resumo);
        Panel_Nacional = new Panel(Panel_Resumo, QStringLiteral("Panel_Nacional"));
        Panel_Nacional->setFrameShape(QFrame::Box);
        Panel_Nacional->setGeometry(185, 0, 409, 104);
        Label_Nacional = new Label(Panel_Nacional, QStringLiteral("Label_Nacional"), u8(kMoedaNacional));
        Label_Nacional->setGeometry(6, 1, 200, 14);
        // The rows mix two sources: original, updated and open values come from the title row,
        // settled values from the summary query.
        linhaResumo(Panel_Nacional, "Original", "Original", ds, "VALOR_CONVERTIDO", 16);
        linhaResumo(Panel_Nacional, "Atualizado", "Atualizado", ds, "VALOR_ATUALIZADO", 30);
        linhaResumo(Panel_Nacional, "LiquidadoN", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_N", 44);
        auto e1 = linhaResumo(Panel_Nacional, "LiquidadoE1", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_E1", 58);
        auto e2 = linhaResumo(Panel_Nacional, "LiquidadoE2", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_E2", 72);
        auto aberto = linhaResumo(Panel_Nacional, "EmAberto", "Em Aberto", ds, "VALOR_ABERTO", 87);
        // These rows are kept as members because resumoMoedas moves "Em Aberto" and shows or hides
        // the foreign settlements. The rows made above them never move and need no pointer.
        Label_LiquidadoE1 = e1.rotulo;
        DBText_LiquidadoE1 = e1.valor;
        Label_LiquidadoE2 = e2.rotulo;
        DBText_LiquidadoE2 = e2.valor;
        Label_EmAberto = aberto.rotulo;
        DBText_EmAberto = aberto.valor;

        Panel_Cotacao = new Panel(Panel_Resumo, QStringLiteral("Panel_Cotacao"));
        Panel_Cotacao->setFrameShape(QFrame::Box);
        // The three panels stand side by side: national from 185 to 594, quotation from 602 to
        // 678, foreign from 680 to 890. ExibePaineisMoeda uses the same numbers, so both places
        // change together.
        Panel_Cotacao->setGeometry(602, 0, 76, 104);
        (new Label(Panel_Cotacao, QStringLiteral("Label_Cotacao"), u8("Cotação")))->setGeometry(4, 1, 68, 14);
        auto* cambio = new DBText(Panel_Cotacao, QStringLiteral("DBText_ValorCambio"), ds, QStringLiteral("VALOR_CAMBIO"));
        cambio->setGeometry(4, 16, 68, 14);
        auto* hoje = new DBText(Panel_Cotacao, QStringLiteral("DBText_CotacaoHoje"), ds, QStringLiteral("COTACAO_HOJE"));
        hoje->setGeometry(4, 30, 68, 14);

        Panel_Estrangeira = new Panel(Panel_Resumo, QStringLiteral("Panel_Estrangeira"));
        Panel_Estrangeira->setFrameShape(QFrame::Box);
        Panel_Estrangeira->setGeometry(680, 0, 210, 104);
        // The caption is left empty; resumoMoedas writes the symbol of the title's currency into
        // it.
        Label_Estrangeira = new Label(Panel_Estrangeira, QStringLiteral("Label_Estrangeira"), QString());
        Label_Estrangeira->setGeometry(6, 1, 200, 14);
        linhaResumo(Panel_Estrangeira, "OriginalDolar", "Original", ds, "VALOR_TOTAL_CONVERTIDO", 16);
        linhaResumo(Panel_Estrangeira, "AtualizadoDolar", "Atualizado", ds, "VALOR_ATUALIZADO_DOLAR", 30);
        linhaResumo(Panel_Estrangeira, "LiquidadoDolar", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_DOLAR", 44);
        auto d2 = linhaResumo(Panel_Estrangeira, "LiquidadoDolar2", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_DOLAR", 58);
        auto d3 = linhaResumo(Panel_Estrangeira, "LiquidadoDolar3", kLiquidado, DS_Resumo, "VALOR_LIQUIDO_DOLAR", 72);
        auto abertoDolar = linhaResumo(Panel_Estrangeira, "EmAbertoDolar", "Em Aberto", ds, "VALOR_ABERTO_DOLAR", 87);
        Label_LiquidadoDolar2 = d2.rotulo;
        DBText_LiquidadoDolar2 = d2.valor;
        Label_LiquidadoDolar3 = d3.rotulo;
        DBText_LiquidadoDolar3 = d3.valor;
        Label_EmAbertoDolar = abertoDolar.rotulo;
        DBText_EmAbertoDolar = abertoDolar.valor;
        // The foreign-currency rows start hidden: the layout of configured currencies leaves their
        // visibility as it was and puts "Em Aberto" where the second of them would stand.
        for (QWidget* w : std::initializer_list<QWidget*>{Label_LiquidadoE1, DBText_LiquidadoE1, Label_LiquidadoE2, DBText_LiquidadoE2,
                                                          Label_LiquidadoDolar2, DBText_LiquidadoDolar2, Label_LiquidadoDolar3,
                                                          DBText_LiquidadoDolar3})
            w->setVisible(false);
    }

    // "Lucros e Perdas".
    {
        Linhas l(TabSheet7, ds);
        DBEdit_DataLucroPerda = l.campo<DBDateEdit>("Data", "DBEdit_DataLucroPerda", "DATA_LUCRO_PERDA", 95);
        DBEdit_IndiceLucroPerda = l.codigo("Índice", "DBEdit_IndiceLucroPerda", "CODIGO_INDICE_LUCRO_PERDA", SB_IndiceLucroPerda, 50);
        DBEdit_ValorLucroPerda = l.campo<DBCurrencyEdit>("Valor", "DBEdit_ValorLucroPerda", "VALOR_LUCRO_PERDA", 110);
        // The tab has a single line, row 0, so row 1 takes the spare height. Its three captioned
        // fields fill columns 0 to 5 and column 6 takes the spare width.
        l.g->setRowStretch(1, 1);
        l.g->setColumnStretch(6, 1);
    }

    // "Comissão" with the transfer panel over it when it has lines.
    {
        auto* vc = new QVBoxLayout(TabSheet8);
        DBGrid_Comissao = gradeLeitura(TabSheet8, "DBGrid_Comissao", DS_Comissao, {{.Caption = "Conta Corrente Agente", .FieldName = "ID_CONTA_CORRENTE_AGENTE", .Width = 90},
                                     {.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 55},
                                     {.Caption = "Criação", .FieldName = "DATA_CRIACAO", .Width = 80},
                                     {.Caption = "Liberação", .FieldName = "DATA_LIBERACAO", .Width = 80},
                                     {.Caption = "Status", .FieldName = "STATUS", .Width = 70},
                                     {.Caption = "Agente", .FieldName = "CODIGO_REPRESENTANTE", .Width = 55},
                                     {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 160},
                                     {.Caption = "Cód. Especie Comissão", .FieldName = "ID_ESPECIE_COMISSAO", .Width = 70},
                                     {.Caption = "Descrição Espec. Comissão", .FieldName = "DESCRICAO_ESPECIE_COMISSAO", .Width = 140},
                                     {.Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 80},
                                     {.Caption = "Valor Base", .FieldName = "VALOR_BASE", .Width = 85},
                                     {.Caption = "Aliquota", .FieldName = "ALIQUOTA_COMISSAO", .Width = 60},
                                     {.Caption = "Comissão", .FieldName = "VALOR_COMISSAO", .Width = 85},
                                     {.Caption = "Tipo Comissão", .FieldName = "ID_TIPO_COMISSAO", .Width = 60},
                                     {.Caption = "Descrição Tipo Comissão", .FieldName = "DESCRICAO_TIPO_COMISSAO", .Width = 130},
                                     {.Caption = "Operação", .FieldName = "OPERACAO", .Width = 55},
                                     {.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 70},
                                     {.Caption = "Cód. Instrução", .FieldName = "CODIGO_INSTRUCAO", .Width = 60},
                                     {.Caption = "Descrição Instrução", .FieldName = "DESCRICAO_INSTRUCAO", .Width = 130},
                                     {.Caption = "Titulo Pagar", .FieldName = "SEQUENCIAL_TITULO_PAGAR", .Width = 70},
                                     {.Caption = "Emissão Titulo Pagar", .FieldName = "EMISSAO_TITULO_PAGAR", .Width = 80},
                                     {.Caption = "Vencimento Titulo Pagar", .FieldName = "VENCIMENTO_TITULO_PAGAR", .Width = 80}});
        // The panel is put above the grid and is hidden by FormShow and at each change of tab.
        // mostraComissaoTransferida shows it again when there are transfers to list.
        Panel_ComissaoTransferida = new Panel(TabSheet8, QStringLiteral("Panel_ComissaoTransferida"));
        auto* vp = new QVBoxLayout(Panel_ComissaoTransferida);
        Label_ComissaoTransferidaTitulo =
            new Label(Panel_ComissaoTransferida, QStringLiteral("Label_ComissaoTransferidaTitulo"), u8("Comissão transferida para o(s) Título(s)"));
        Label_ComissaoTransferida = new Label(Panel_ComissaoTransferida, QStringLiteral("Label_ComissaoTransferida"), QString());
        Label_ComissaoTransferida->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        vp->addWidget(Label_ComissaoTransferidaTitulo);
        vp->addWidget(Label_ComissaoTransferida, 1);
        vc->addWidget(Panel_ComissaoTransferida);
        vc->addWidget(DBGrid_Comissao, 1);
    }

    // "Hist. Cancelamento Baixa".
    {
        auto* vc = new QVBoxLayout(TabSheet9);
        DBGrid_HistCancelamentoBaixa = gradeLeitura(TabSheet9, "DBGrid_HistCancelamentoBaixa", DS_HistCancelamentoBaixa, {{.Caption = "Título", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Visible = false},
                                                  {.Caption = "Cancelamento", .FieldName = "DATA_CANCELAMENTO", .Width = 120},
                                                  {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 110},
                                                  {.Caption = "Baixa", .FieldName = "DATA_BAIXA", .Width = 90},
                                                  {.Caption = "Valor", .FieldName = "VALOR", .Width = 100}});
        vc->addWidget(DBGrid_HistCancelamentoBaixa, 1);
    }
    // "Observações".
    {
        auto* vo = new QVBoxLayout(TabSheet3);
        DBGrid_Observacao = gradeLeitura(TabSheet3, "DBGrid_Observacao", DS_Observacao, {{.Caption = "Dia", .FieldName = "DIA", .Width = 90},
                                       {.Caption = "Nota Nº", .FieldName = "N_NOTA", .Width = 100},
                                       {.Caption = "Série", .FieldName = "SERIE", .Width = 60},
                                       {.Caption = "Valor", .FieldName = "VALOR", .Width = 110, .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
        // gradeLeitura made the grid read-only, which would also stop typing in the columns opened
        // just below.
        DBGrid_Observacao->ReadOnly = false;
        // "Adiciona" and "Modifica" leave the row to be typed in the grid itself.
        for (const char* c : {"DIA", "N_NOTA", "SERIE", "VALOR"})
            DBGrid_Observacao->SetColumnEditing(DBGrid_Observacao->ColumnIndex(QString::fromLatin1(c)), true);
        DBGrid_Observacao->OnTitleClick = [this](Grid& g, int c) { velmo::OrdenaPorColuna(g, c); };
        vo->addWidget(DBGrid_Observacao, 1);
        auto* botoes = new QHBoxLayout();
        b_add_observacao = new SpeedButton(TabSheet3, QStringLiteral("b_add_observacao"), QStringLiteral("Adiciona"));
        b_mod_observacao = new SpeedButton(TabSheet3, QStringLiteral("b_mod_observacao"), QStringLiteral("Modifica"));
        b_del_observacao = new SpeedButton(TabSheet3, QStringLiteral("b_del_observacao"), QStringLiteral("Exclui"));
        for (auto* b : {b_add_observacao, b_mod_observacao, b_del_observacao}) botoes->addWidget(b);
        botoes->addStretch();
        vo->addLayout(botoes);
        b_add_observacao->OnClick = [this](QObject* s) { b_add_observacaoClick(s); };
        b_mod_observacao->OnClick = [this](QObject* s) { b_mod_observacaoClick(s); };
        b_del_observacao->OnClick = [this](QObject* s) { b_del_observacaoClick(s); };
    }

    // "Comentários".
    {
        auto* vc = new QVBoxLayout(TabSheet6);
        DBGrid4 = gradeLeitura(TabSheet6, "DBGrid4", Ds_Comentario, {{.Caption = "Data", .FieldName = "DATA_OCORRENCIA", .Width = 130},
                             {.Caption = "Comentário", .FieldName = "COMENTARIO", .Width = 520},
                             {.Caption = "Próx. Acompanhamento", .FieldName = "DATA_PROX_OCORRENCIA", .Width = 130},
                             {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 110}});
        DBGrid4->setToolTip(u8("Duplo clique para visualizar o comentário"));
        // The grid shows a comment's first 200 characters; the row keeps it whole, so that a
        // change of another of its fields writes it back unchanged.
        DBGrid4->OnGetText = [](const Grid& g, int, int coluna, const QString& texto) {
            // The cut is made on the displayed text and on this one column; the other columns pass
            // through unchanged.
            return coluna == g.ColumnIndex(QStringLiteral("COMENTARIO")) ? texto.left(200) : texto;
        };
        vc->addWidget(DBGrid4, 1);
    }
    montaAbasAcompanhamento();

    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    // FormShow sets the same field again before the base form's own showing runs.
    FirstTabField = DBEdit_EmpresaLocal;
    resize(1240, 760);
    // Both dialogs are owned by this form and live as long as it does. The instruction dialog is
    // kept through the assignment, the instalment dialog is reached later through its global form
    // pointer.
    F_Titulo_Receber_Novo_Detalhe_Instrucao = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this, this);
    Form::Create<TF_GerarParcelasContasReceber>(this, this);
    ligaCabecalho();
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() = default;

// Gives the field itself, for writing. Unlike valor it does not check that MainTable is set and
// open, so callers must have done that.
platform::db::Field& TF_Titulo_Receber_Novo_Detalhe::campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromLatin1(nome));
}

// The tolerant way to read the title: no table, a closed table, an unknown column and a null field
// all give an empty QVariant. Its text is then empty and its number 0, which the rules below rely
// on, for instance when they compare MANUAL with 1.
QVariant TF_Titulo_Receber_Novo_Detalhe::valor(const char* nome) const {
    if (!MainTable || !MainTable->Active()) return {};
    auto* f = MainTable->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

bool TF_Titulo_Receber_Novo_Detalhe::inserindo() const { return MainTable && MainTable->State() == DataSetState::Insert; }

// Viewing can be asked for by the opening of this title or by the form being barred from updates.
// FormClose clears vVisualizacao, so it must be set anew for each viewing.
bool TF_Titulo_Receber_Novo_Detalhe::visualizando() const { return vVisualizacao || NO_Update; }

// The trimmed one-letter origin, with the codes listed in FormCreate; an empty text when there is
// no title.
QString TF_Titulo_Receber_Novo_Detalhe::origem() const { return valor("ORIGEM").toString().trimmed(); }

// Adds the commit step, the choices of origin and the starting flags once the base form has been
// created.
void TF_Titulo_Receber_Novo_Detalhe::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    // The instructions go with the title, in its transaction, once the title row is written.
    OnCommit = [this](bool exclusao) {
        // Nothing is applied when the title is being deleted. Otherwise both sets are written if
        // they are open and hold changes, and an error here comes out while the title is still
        // being committed.
        if (!exclusao && Q_Instrucao->Active() && Q_Instrucao->UpdatesPending()) Q_Instrucao->ApplyUpdates();
        if (!exclusao && Q_Observacao->Active() && Q_Observacao->UpdatesPending()) Q_Observacao->ApplyUpdates();
    };
    // The origins; "Mensalidades" only where the academic titles are in use.
    utiliza_academico_ = velmo::RetornaConfig(QStringLiteral("UTILIZA_ACADEMICO")).toInt();
    // Two parallel lists: the caption at a position belongs to the code at the same position.
    // "Diversos" and "Previsões" must stay first, since ExibeAprovacao tests for index 0 and
    // FormShow enables indexes 0 and 1. "Conversão" comes last, at index 5, or at 6 when
    // "Mensalidades" is present.
    QStringList itens = {QStringLiteral("Diversos"), u8("Previsões"), QStringLiteral("Faturamento"), QStringLiteral("Contrato"),
                         QStringLiteral("Adiantamento")};
    QStringList valores = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("A")};
    if (utiliza_academico_ == 1) {
        itens << QStringLiteral("Mensalidades");
        valores << QStringLiteral("M");
    }
    itens << u8("Conversão");
    valores << QStringLiteral("O");
    AdrockDBRadioGroup1->Values = valores;
    AdrockDBRadioGroup1->SetItems(itens);
    // The list's slip run sets this flag around its work. While it is set, FormShow leaves out the
    // base form's showing and the focus, and ExibeAprovacao does nothing.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;
}

// Closing first lets the query take the new key; reopening also runs the handler that sets the
// instruction buttons.
void TF_Titulo_Receber_Novo_Detalhe::abreInstrucoes() {
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(valor("SEQUENCIAL_TITULO_RECEBER"));
    Q_Instrucao->Open();
}

// Reopens what belongs to the current title. For a row without a key the parameters are null.
void TF_Titulo_Receber_Novo_Detalhe::abreConsultasDoTitulo() {
    const QVariant chave = valor("SEQUENCIAL_TITULO_RECEBER");
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(chave);
    Q_Baixa->Open();
    Q_Bordero->Close();
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(valor("SEQUENCIAL_BORDERO"));
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave);
    Q_Bordero->Open();
    abreInstrucoes();
    abreDoTitulo(*Q_Observacao);
    // The configuration must be open before the summary, because its two international currencies
    // are parameters of the summary query.
    Q_ConfigVelmo->Close();
    Q_ConfigVelmo->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(chave);
    Q_ConfigVelmo->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(chave);
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1")).setValue(Q_ConfigVelmo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2")).setValue(Q_ConfigVelmo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value());
    Q_Resumo->Open();
}

// Serves queries whose single parameter is SEQUENCIAL_TITULO_RECEBER: remarks, comments and slips.
void TF_Titulo_Receber_Novo_Detalhe::abreDoTitulo(platform::db::Query& q) {
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(valor("SEQUENCIAL_TITULO_RECEBER"));
    q.Open();
}

// Fills the commission and cancellation grids for the title the list stands on, reading the list
// directly and not through valor.
void TF_Titulo_Receber_Novo_Detalhe::AbreHistoricoLista() {
    auto& lista = *lista_->Q_Titulo_Receber;
    const QVariant chave = lista.Active() && !lista.IsEmpty() ? lista.FieldByName(QStringLiteral("CHAVE")).Value() : QVariant();
    // The list may ask again for the same title. With the queries open and the key unchanged
    // nothing is read a second time; an empty list counts as a null key.
    if (Q_Comissao->Active() && chave == historicoChave_) return;
    historicoChave_ = chave;
    // Both queries follow the same key, so testing one of them for being open is enough in the
    // check above.
    for (platform::db::Query* q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q->Open();
    }
}

// Prepares the form for the title the list stands on. Settings come first, then the title's own
// queries, then the locks. A later step may reopen or close what an earlier one set, so moving a
// step changes which rule wins. View-only mode is applied at the very end for the same reason.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject* sender) {
    // 1.
    PesquisarConta = false;
    OldCodBanco = NewCodBanco = 0;
    {
        Sql config(Q_ConfiguracaoDetalhe_SQL, {});
        auto& c = config.Open();
        // A configuration without a row gives 0 for each of these switches, which turns the
        // matching option off.
        const auto n = [&c](const char* col) { return c.IsEmpty() ? 0 : c.FieldByName(QString::fromLatin1(col)).AsInteger(); };
        plano_contas_unificado = n("PLANO_CONTAS_UNIFICADO");
        nUtilizaEmpresaLocal = n("UTILIZA_EMPRESA_LOCAL");
        codigo_cooperativa_ = n("CODIGO_COOPERATIVA");
        controla_lucro_perda_ = n("CONTROLA_LUCRO_PERDA");
        utiliza_emitente_titulo_ = n("UTILIZA_EMITENTE_TITULO");
        conta_corrente_titulo_receber_ = n("CONTA_CORRENTE_TITULO_RECEBER");
        utiliza_replicacao_dados_ = n("UTILIZA_REPLICACAO_DADOS");
        calculo_faturamento_ = c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).AsString().trimmed();
        moeda_nacional_ = c.IsEmpty() ? QVariant() : c.FieldByName(QStringLiteral("MOEDA_NACIONAL")).Value();
    }
    // Unreadable methods count as empty.
    const auto metodo = [](const char* coluna) {
        // A column that cannot be read must not keep the form from opening, so the error ends here
        // and the method is treated as not configured.
        try {
            return velmo::RetornaConfig(QString::fromLatin1(coluna)).toString().trimmed().toUpper();
        } catch (const std::exception&) {
            return QString();
        }
    };
    calculo_mora_ = metodo("CALCULO_MORA");
    calculo_multa_ = metodo("CALCULO_MULTA");
    // From here on valor, campo and origem read this title, so the assignment has to come before
    // any of the rules below.
    MainTable = lista_->Q_Titulo_Receber;
    origemMostrada_ = origem();
    Label_Empenho->SetCaption(plano_contas_unificado == 1 ? u8("Conta Contábil") : QStringLiteral("Empenho"));
    // 2.
    const QVariant chave = valor("SEQUENCIAL_TITULO_RECEBER");
    // The document of origin is not a column of the title row, hence an own query and a plain edit
    // instead of a bound one.
    Edit_DocumentoOrigem->setText(Sql(Q_DocumentoOrigem_SQL, {{"SEQUENCIAL", chave}}).Text());
    {
        Sql par(Q_ParametrosFinanceiros_SQL, {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}});
        auto& p = par.Open();
        // Without parameters for the company both values are 0: regraIntegracao then treats it as
        // having no collection species, and approval of manual titles is not required.
        codigo_especie_cobranca_ = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsInteger();
        obrig_aprov_receber_manuais_ = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).AsInteger();
        // Without the company's parameters the issue date keeps its caption.
        Label_Emissao->SetCaption(!p.IsEmpty() && codigo_especie_cobranca_ == 0 ? QStringLiteral("Movimento") : u8("Emissão"));
    }
    // 3.
    FirstTabField = DBEdit_EmpresaLocal;
    // The slip run calls FormShow to load the title's data without putting the form on screen, so
    // the base form's showing is left out there.
    if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(sender);
    // 4.
    if (!inserindo() && plano_contas_unificado == 1 && verifica_conta_contabil) verifica_conta_contabil();
    // 5.
    Panel_Correspondente->setVisible(!zeroOuVazio(valor("SEQ_CONTA_CORRESPONDENTE")));
    // 6.
    abreConsultasDoTitulo();
    // These tabs depend on the data just read: negotiation needs a bordereau, remarks need a
    // cooperative code above 0.
    TabSheet4->SetTabVisible(!Q_Bordero->IsEmpty());
    TabSheet3->SetTabVisible(codigo_cooperativa_ > 0);
    // 7.
    Label_CNPJ->SetCaption(vazio(valor("CODIGO_CLIENTE")) ? QString()
                                                           : Sql(Q_ClienteCgc_SQL, {{"CODIGO_CLIENTE", valor("CODIGO_CLIENTE")}}).Text());
    PageControl1->SetActivePage(TabSheet1);
    // 8.
    if (!vazio(valor("CODIGO_EMPENHO")) && DBEdit_EmpenhoExit) DBEdit_EmpenhoExit();
    // The exit rules of the header are callable members that may be unset, so each one is tested
    // before the call. They run here as if the clerk had passed through the fields.
    if (DBEdit_BancoEnter) DBEdit_BancoEnter();
    if (DBEdit_BancoExit) DBEdit_BancoExit();
    if (DBEdit_EmpresaExit) DBEdit_EmpresaExit();
    // 9.
    TabSheet7->SetTabVisible(controla_lucro_perda_ == 1);
    // 10.
    HabilitaDesconto(!InstrucaoAlteraCampo(QStringLiteral("T")));
    // Reads whether the discount edit is enabled, so it must come after HabilitaDesconto.
    AjustaDataDesconto();
    // 11.
    travaCampos();
    // 12.
    if (origem() == QLatin1String("D") && !vazio(valor("ID_ESPECIE_COBRANCA"))) {
        // For a title of origin D with a collection species of type CO and no correspondent bank,
        // the bank is closed. In the other cases it is opened again unless the title is only being
        // viewed.
        const QString tipo = Sql(Q_TipoEspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA")}}).Text().trimmed();
        if (tipo == QLatin1String("CO") && zeroOuVazio(valor("BANCO_CORRESPONDENTE"))) {
            DBEdit_Banco->setEnabled(false);
            SB_Banco->setEnabled(false);
        } else if (!visualizando()) {
            DBEdit_Banco->setEnabled(true);
            SB_Banco->setEnabled(true);
        }
    }
    // 13.
    gerou_parcela = 0;
    // Both marks start at 0 for each showing. FormClose acts on them, so a mark left over from the
    // title before would trigger a needless search.
    gerou_abatimento_integral = 0;
    if (calculo_faturamento_ == QLatin1String("METODO_C")) {
        Sql integ(Q_TituloIntegracao_SQL, {{"SEQUENCIAL", chave}});
        auto& r = integ.Open();
        if (!r.IsEmpty()) {
            const bool recno = !zeroOuVazio(r.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).Value());
            const bool integrado = !r.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() &&
                                   r.FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed() == QLatin1String("F");
            // Undoes the number's lock from travaCampos for titles that carry an external record
            // number, or that were integrated and come from billing.
            if ((recno || integrado) && !visualizando()) escreve(DBEdit_Numero, true);
        }
    }
    // 14.
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        // Index 0 is origin D. The issuer can be typed there when the configuration uses issuers;
        // when viewing, the state is left as it was.
        if (utiliza_emitente_titulo_ != 0 && !visualizando()) {
            DBEdit_Emitente->setEnabled(true);
            SB_Emitente->setEnabled(true);
        } else if (utiliza_emitente_titulo_ == 0) {
            DBEdit_Emitente->setEnabled(false);
            SB_Emitente->setEnabled(false);
        }
    }
    // 15.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Conta), static_cast<QWidget*>(SB_Conta), static_cast<QWidget*>(Label_NomeConta),
                       static_cast<QWidget*>(Label_Conta)})
        w->setVisible(conta_corrente_titulo_receber_ == 1);
    // 16.
    const bool estrangeira = !vazio(valor("CODIGO_INDICE")) && valor("CODIGO_INDICE").toString() != moeda_nacional_.toString();
    // A title without a currency counts as national. The comparison is made on text, because code
    // and configuration may arrive as different types.
    Panel_CotacaoDia->setVisible(estrangeira);
    // 17.
    if (SB_Moeda->isEnabled()) {
        // Once a settlement exists the currency is fixed, since the amounts received were recorded
        // against it. The whole step is skipped if an earlier rule has already disabled the
        // button.
        const bool baixado = !Q_Baixa->IsEmpty();
        if (baixado) {
            DBEdit_Moeda->setEnabled(false);
            SB_Moeda->setEnabled(false);
        } else if (!visualizando()) {
            DBEdit_Moeda->setEnabled(true);
            SB_Moeda->setEnabled(true);
        }
    }
    // 18.
    resumoMoedas();
    // 19.
    if (DBEdit_EmpresaExit) DBEdit_EmpresaExit();
    // A title in edit state that the query finds linked to an advance refund keeps its customer.
    // This comes after the exit rules have run, so they cannot open the field again.
    if (MainTable->State() == DataSetState::Edit && Sql(Q_AdiantamentoResarcimento_SQL, {{"SEQUENCIAL", chave}}).Value().toLongLong() > 0) {
        escreve(DBEdit_Cliente, false);
        SB_Cliente->setEnabled(false);
    }
    // 20.
    old_banco = valor("CODIGO_BANCO").toLongLong();
    // Bank and account as they stand on opening, kept so that a later change can be told from the
    // stored values.
    old_conta = valor("SEQUENCIAL_CONTA_CORRENTE").toLongLong();
    // 21.
    const int itens = int(AdrockDBRadioGroup1->Items().size());
    // The origin can be chosen while a new title is typed, and then just between the first two
    // choices. A title from billing, or one already stored, has all of them disabled.
    const bool escolhe = origem() != QLatin1String("F") && inserindo();
    for (int i = 0; i < itens; ++i) AdrockDBRadioGroup1->SetItemEnabled(i, escolhe && i <= 1);
    // 22.
    HabilitaEmpresaLocal(!InstrucaoAlteraCampo(QStringLiteral("L")));
    // Comes after the locking rules above, so the search for an editable field sees their result.
    // During a slip run the focus stays where it is.
    if (!ImpressaoBoletoPelaTelaTituloReceber) FocaPrimeiroCampoEditavel();
    // 23.
    abreDoTitulo(*qryTituloReceberBoleto);
    Label_CifraAbatimento->setVisible(estrangeira);
    Label_CifraAtualizado->setVisible(estrangeira);
    Sql(Q_ParametrosVendas_SQL, {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}}).Open();
    // 24.
    if (!zeroOuVazio(valor("SEQUENCIAL_ROMANEIO"))) {
        // A title that belongs to a packing list keeps its origin, customer and companies as that
        // document gave them.
        for (QWidget* w : {static_cast<QWidget*>(AdrockDBRadioGroup1), static_cast<QWidget*>(DBEdit_Cliente),
                           static_cast<QWidget*>(SB_Cliente), static_cast<QWidget*>(DBEdit_EmpresaLocal),
                           static_cast<QWidget*>(SB_EmpresaLocal), static_cast<QWidget*>(DBEdit_Empresa), static_cast<QWidget*>(SB_Empresa)})
            w->setEnabled(false);
    }
    // 25.
    AjustaDataEmissao();
    ExibeAprovacao();
    // 26. An empty approval state counts as pending, as its colours do.
    const QString situacao = valor("SITUACAO_APROVACAO").toString().trimmed();
    // A manual title of origin D in a state such as N, A or R is locked until it is returned to
    // editing. With P or no state, and for other titles, the supplier check runs instead.
    if (valor("MANUAL").toInt() == 1 && origem() == QLatin1String("D") && !situacao.isEmpty() && situacao != QLatin1String("P"))
        HabilitaEdicaoTitulo(false);
    else
        VerificaAutorizacaoFornecedor();
    // 27.
    Panel_ComissaoTransferida->setVisible(false);
    criaAcompanhamento();
    // A title opened to view stays view-only, whatever the rules above opened.
    if (visualizando() && vVisualizacao) {
        // Everything is disabled in one sweep and the exit button is enabled again, otherwise the
        // form could not be left by it.
        velmo::HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        AdrockDBRadioGroup1->ReadOnly = true;
    }
}

void TF_Titulo_Receber_Novo_Detalhe::empresaPorReplicacao() {
    // With data replication in use the title's company cannot be changed here; without it the
    // field is free.
    const bool livre = utiliza_replicacao_dados_ != 1;
    escreve(DBEdit_Empresa, livre);
    SB_Empresa->setEnabled(livre);
}

// Billing titles while the company's parameters have no collection species: interest and collection
// species are locked, unless the title came in by integration (both marks set).
void TF_Titulo_Receber_Novo_Detalhe::regraIntegracao() {
    // When the company has a collection species the method changes nothing, and the fields keep
    // what the caller set.
    if (codigo_especie_cobranca_ != 0) return;
    escreve(DBEdit_Mora, false);
    escreve(DBEdit_Especie, false);
    SB_Especie->setEnabled(false);
    // Both integration marks must be present. Such a title may have its customer, agent, species
    // and interest corrected even though the caller has just locked them.
    if (origem() == QLatin1String("F") && !vazio(valor("DATA_INTEGRACAO")) && !zeroOuVazio(valor("NUMERO_RECNO_DATAFLEX"))) {
        for (DBEdit* e : {DBEdit_Cliente, DBEdit_Representante, DBEdit_Especie, DBEdit_Mora}) escreve(e, true);
        for (SpeedButton* b : {SB_Cliente, SB_Representante, SB_Especie}) b->setEnabled(true);
    }
}

// Sets the starting locks by state and origin. A new title is open, titles of origin F and M are
// mostly closed, forecasts are open except for the customer, and the rest depend on the user's
// permission. FormShow refines the result afterwards.
void TF_Titulo_Receber_Novo_Detalhe::travaCampos() {
    const auto escrevem = [](std::initializer_list<QWidget*> ws, bool e) {
        for (QWidget* w : ws) escreve(w, e);
    };
    const auto liga = [](std::initializer_list<SpeedButton*> bs, bool e) {
        for (SpeedButton* b : bs) b->setEnabled(e);
    };
    const QString o = origem();
    // A row being inserted has nothing behind it yet, so the fields and their search buttons are
    // opened whatever the origin is.
    if (inserindo()) {
        escrevem({DBEdit_Numero, DBEdit_Cliente, DBEdit_Representante, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_EspecieTitulo,
                  DBEdit_Especie, DBEdit_Banco, DBEdit_Multa, DBEdit_Mora, DBEdit_Desconto, DBEdit_Despesas, DBEdit_Empresa,
                  DBEdit_Valor, DBEdit_Moeda, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento},
                 true);
        liga({SB_Banco, SB_Especie, SB_Empresa, SB_EspecieTitulo, SB_Representante, SB_Empenho, SB_Moeda, SB_ObjetoCusto, SB_Cliente}, true);
        return;
    }
    if (o == QLatin1String("F") || o == QLatin1String("M")) {
        // The bank stays open, because it may be changed after the title was made; the data taken
        // from the source document is closed.
        escreve(DBEdit_Banco, true);
        escrevem({DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Emissao,
                  DBEdit_VencimentoOriginal, DBEdit_Vencimento},
                 false);
        DBEdit_Moeda->setEnabled(false);
        liga({SB_Representante, SB_Cliente, SB_Empenho, SB_Moeda, SB_ObjetoCusto}, false);
        empresaPorReplicacao();
        // The value can be typed while the outgoing invoice form exists, since the title is then
        // being handled together with its invoice.
        escreve(DBEdit_Valor, invoicing::F_Faturamento_Nota_Saida.Assigned());
        regraIntegracao();
        return;
    }
    // For a forecast the customer is closed with its button, and the remaining data can be
    // changed.
    if (o == QLatin1String("P")) {
        escrevem({DBEdit_EspecieTitulo, DBEdit_Numero, DBEdit_Representante, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Moeda,
                  DBEdit_Valor, DBEdit_Mora, DBEdit_Especie, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento},
                 true);
        escreve(DBEdit_Cliente, false);
        liga({SB_EspecieTitulo, SB_Especie, SB_Representante, SB_Empenho, SB_Moeda, SB_ObjetoCusto}, true);
        SB_Cliente->setEnabled(false);
        empresaPorReplicacao();
        return;
    }
    // The remaining origins depend on the ALTERAR_TITULO mark of the employee record found by user
    // name. A user without a record gives an empty text and counts as not permitted.
    const bool permitido =
        velmo::RetornaValorCampo(QStringLiteral("VELMO_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"), QStringLiteral("USERNAME"),
                                 QString(), velmo::RetornaUsuario())
            .toString()
            .trimmed() == QLatin1String("1");
    if (permitido) {
        escrevem({DBEdit_EspecieTitulo, DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto,
                  DBEdit_Moeda, DBEdit_Valor, DBEdit_Mora, DBEdit_Especie, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento},
                 true);
        liga({SB_EspecieTitulo, SB_Especie, SB_Representante, SB_Cliente, SB_Empenho, SB_Moeda, SB_ObjetoCusto, SB_Banco}, true);
    } else {
        // The title species and the bank are not in this list, so they keep the state they had.
        escrevem({DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Moeda, DBEdit_Valor,
                  DBEdit_Mora, DBEdit_Especie, DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento},
                 false);
        liga({SB_Especie, SB_Representante, SB_Cliente, SB_Empenho, SB_Moeda, SB_ObjetoCusto}, false);
    }
    empresaPorReplicacao();
}

// Opens or closes the title when its approval state changes. It is called by the approval button
// with the new direction and by FormShow for a title already sent.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaEdicaoTitulo(bool habilita) {
    if (habilita) {
        for (SpeedButton* b : {SB_Banco, SB_Especie, SB_Empresa, SB_EspecieTitulo, SB_Representante, SB_Empenho, SB_Moeda, SB_ObjetoCusto,
                               SB_Cliente})
            b->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Cliente, DBEdit_Especie, DBEdit_Banco, DBEdit_Multa, DBEdit_Mora,
                                                          DBEdit_Desconto, DBEdit_Despesas, DBEdit_Empresa, DBEdit_EspecieTitulo,
                                                          DBEdit_Numero, DBEdit_Representante, DBEdit_Empenho, DBEdit_ObjetoCusto,
                                                          DBEdit_Valor, DBEdit_Moeda, DBEdit_Emissao, DBEdit_VencimentoOriginal,
                                                          DBEdit_Vencimento})
            escreve(w, true);
        return;
    }
    for (DBEdit* e : {DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_ObjetoCusto}) escreve(e, false);
    // The bank remains writable on a title closed for approval.
    escreve(DBEdit_Banco, true);
    for (DBEdit* e : {DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento}) escreve(e, false);
    DBEdit_Moeda->setEnabled(false);
    for (SpeedButton* b : {SB_Moeda, SB_Representante, SB_Cliente}) b->setEnabled(false);
    // Account and cost object stay free on a title of origin D when the company does not require
    // approval of manual titles. This comes after the loop above, which closed the cost object.
    const bool contaLivre = origem() == QLatin1String("D") && obrig_aprov_receber_manuais_ == 0;
    escreve(DBEdit_Empenho, contaLivre);
    escreve(DBEdit_ObjetoCusto, contaLivre);
    SB_Empenho->setEnabled(contaLivre);
    SB_ObjetoCusto->setEnabled(contaLivre);
    empresaPorReplicacao();
    escreve(DBEdit_Valor, invoicing::F_Faturamento_Nota_Saida.Assigned());
    // Last, because it may open the customer, agent, species and interest again for an integrated
    // title.
    regraIntegracao();
}

// Tells whether an instruction of this title has taken over a field; the query counts them and
// more than 0 means yes. The callers ask with T for the discount and with L for the local company,
// and then close that field. The code is compared in upper case.
bool TF_Titulo_Receber_Novo_Detalhe::InstrucaoAlteraCampo(const QString& codigo) {
    return Sql(Q_InstrucaoAlteraCampo_SQL, {{"SEQUENCIAL", valor("SEQUENCIAL_TITULO_RECEBER")}, {"CAMPO", codigo.toUpper()}})
               .Value()
               .toLongLong() > 0;
}

// These two edits are disabled outright instead of read-only, which AjustaDataDesconto uses as its
// test. The grey differs from the one escreve paints.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool habilita) {
    for (DBEdit* e : {DBEdit_Desconto, DBEdit_DataDesconto}) {
        e->setEnabled(habilita);
        SetColor(e, habilita ? clWindow() : clMenu());
    }
}

// Keeps the discount date in step with the discount. With an open discount of 5 the date is left
// alone. With 0 or none, a date still there is cleared if the row is being edited, and the date is
// then locked.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto() {
    const QVariant desconto = valor("DESCONTO");
    // The numeric test catches a zero written with decimals, such as "0.00", which zeroOuVazio
    // lets through as filled.
    if (DBEdit_Desconto->isEnabled() && !zeroOuVazio(desconto) && desconto.toDouble() != 0) return;
    if (DBEdit_Desconto->isEnabled() && MainTable && MainTable->Editing() && !campo("DATA_DESCONTO").IsNull())
        campo("DATA_DESCONTO").Clear();
    DBEdit_DataDesconto->SetReadOnly(true);
    SetColor(DBEdit_DataDesconto, clMenu());
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool habilita) {
    DBEdit_EmpresaLocal->setEnabled(habilita);
    SB_EmpresaLocal->setEnabled(habilita);
}

// Approval applies when the company requires it, the title is manual and the chosen origin is the
// first one, D. Otherwise button and panel are hidden and the colours are not touched.
void TF_Titulo_Receber_Novo_Detalhe::ExibeAprovacao() {
    if (ImpressaoBoletoPelaTelaTituloReceber) return;
    const bool exibe =
        obrig_aprov_receber_manuais_ == 1 && valor("MANUAL").toInt() == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    b_aprovacao->setVisible(exibe);
    Panel_Aprovacao->setVisible(exibe);
    if (!exibe) return;
    CoresSituacaoAprovacao();
    const QString s = valor("SITUACAO_APROVACAO").toString().trimmed();
    // An empty state counts as P, still in editing. The captions set here are what
    // B_EnviarAprovacaoClick reads to know its direction.
    if (!s.isEmpty() && s != QLatin1String("P")) {
        b_aprovacao->SetCaption(u8("Retornar Edição"));
        b_aprovacao->setToolTip(u8("Retornar Enviar Título Edição"));
    } else {
        b_aprovacao->SetCaption(u8("Enviar Aprovação"));
        b_aprovacao->setToolTip(u8("Enviar Título para Aprovação"));
    }
}

// Paints the approval panel from the row's state: N yellow with black text, A green, R red with
// the caption changed, anything else blue. Caption and text colour are first set back, so nothing
// remains from the title shown before.
void TF_Titulo_Receber_Novo_Detalhe::CoresSituacaoAprovacao() {
    Label_Aprovacao->SetCaption(u8("Aprovação"));
    SetFontColor(DBText_SituacaoAprovacao, Qt::white);
    const QString s = valor("SITUACAO_APROVACAO").toString().trimmed();
    QColor fundo(43, 120, 228);
    if (s == QLatin1String("N")) {
        SetFontColor(DBText_SituacaoAprovacao, Qt::black);
        fundo = QColor(Qt::yellow);
    } else if (s == QLatin1String("A")) {
        fundo = QColor(0, 158, 15);
    } else if (s == QLatin1String("R")) {
        Label_Aprovacao->SetCaption(u8("Reprovação"));
        fundo = QColor(Qt::red);
    }
    SetColor(Panel_Aprovacao, fundo);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataEmissao() {
    // The list decides whether the issue date may be changed, so both screens follow one rule;
    // without a table the date is closed.
    const bool h = MainTable && lista_->habilitarDataEmissao(*MainTable);
    DBEdit_Emissao->setEnabled(h);
    DBEdit_Emissao->SetReadOnly(!h);
    SetColor(DBEdit_Emissao, h ? clWindow() : clBtnFace());
}

// Shows the three currency panels, or the national one alone. Alone it grows from 409 to 608 and
// reaches 793, over the place where the quotation and foreign panels would stand.
void TF_Titulo_Receber_Novo_Detalhe::ExibePaineisMoeda(bool exibe) {
    Panel_Nacional->setVisible(true);
    Panel_Cotacao->setVisible(exibe);
    Panel_Estrangeira->setVisible(exibe);
    if (exibe) {
        // Raised above the national panel, which may still be at its wide size from the title
        // before when this runs.
        Panel_Cotacao->raise();
        Panel_Estrangeira->raise();
        Panel_Cotacao->move(602, Panel_Cotacao->y());
        Panel_Estrangeira->move(680, Panel_Estrangeira->y());
        Panel_Nacional->move(185, Panel_Nacional->y());
        Panel_Nacional->resize(409, Panel_Nacional->height());
    } else {
        Panel_Nacional->resize(608, Panel_Nacional->height());
    }
}

// Arranges the summary for the currencies in which the title was received. The panels are shown
// first, then the captions get their symbols, and at last "Em Aberto" is moved up under the last
// visible row and the panels are cut to that height.
void TF_Titulo_Receber_Novo_Detalhe::resumoMoedas() {
    const auto rotulo = [](const char* base, const QString& cifra) { return u8(base) + QStringLiteral(" (") + cifra + QStringLiteral(") "); };
    // Moves the open value in both panels to the same height and gives the three panels the same
    // size. A missing topoValor puts the value level with its caption; altura(76, 93, 78) sets it
    // two lower.
    const auto altura = [this](int topo, int h, int topoValor = -1) {
        colocaLinha({Label_EmAberto, DBText_EmAberto}, topo, topoValor < 0 ? topo : topoValor);
        colocaLinha({Label_EmAbertoDolar, DBText_EmAbertoDolar}, topo, topoValor < 0 ? topo : topoValor);
        for (Panel* p : {Panel_Nacional, Panel_Cotacao, Panel_Estrangeira}) p->resize(p->width(), h);
    };
    // Each foreign settlement exists in the national and in the foreign panel; the pair is shown
    // or hidden together so that the rows stay level.
    const auto linhas = [this](bool e1, bool e2) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label_LiquidadoE1, DBText_LiquidadoE1, Label_LiquidadoDolar2, DBText_LiquidadoDolar2})
            w->setVisible(e1);
        for (QWidget* w : std::initializer_list<QWidget*>{Label_LiquidadoE2, DBText_LiquidadoE2, Label_LiquidadoDolar3, DBText_LiquidadoDolar3})
            w->setVisible(e2);
    };
    Sql cifras(Q_CifrasResumo_SQL, {{"SEQUENCIAL", valor("SEQUENCIAL_TITULO_RECEBER")}});
    auto& c = cifras.Open();
    const QString cifraTitulo = valor("CIFRA").toString();
    const bool estrangeira = !vazio(valor("CODIGO_INDICE")) && valor("CODIGO_INDICE").toString() != moeda_nacional_.toString();
    Label_Estrangeira->SetCaption(cifraTitulo);
    ExibePaineisMoeda(estrangeira);
    // Without a row of symbols the plain caption is used. The settled value stands at 44, so "Em
    // Aberto" follows directly at 58 and the panels end at 74.
    if (c.IsEmpty()) {
        Label_Nacional->SetCaption(u8(kMoedaNacional));
        linhas(false, false);
        altura(58, 74);
        return;
    }
    const auto texto = [&c](const char* col) { return c.FieldByName(QString::fromLatin1(col)).AsString().trimmed(); };
    Label_Nacional->SetCaption(rotulo(kMoedaNacional, texto("CIFRA_NACIONAL")));
    const QString recebida1 = texto("CIFRA_RECEBIMENTO1"), recebida2 = texto("CIFRA_RECEBIMENTO2");
    const int internacional = c.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger();
    // No foreign currency configured and none received: the same short layout as for a missing
    // row.
    if (texto("CIFRA_ESTRANGEIRA1").isEmpty() && internacional == 0 && recebida1.isEmpty() && recebida2.isEmpty()) {
        linhas(false, false);
        altura(58, 74);
    } else if (internacional != 1 && recebida1.isEmpty() && recebida2.isEmpty()) {
        // No foreign receipt, but currencies are configured: the captions take the configured
        // symbols and linhas is not called, so the rows stay as visible as they were.
        Label_LiquidadoE1->SetCaption(rotulo(kLiquidado, texto("CIFRA_ESTRANGEIRA1")));
        Label_LiquidadoE2->SetCaption(rotulo(kLiquidado, texto("CIFRA_ESTRANGEIRA2")));
        altura(76, 93, 78);
    } else {
        // A symbol is present when something was received in that currency. With both present the
        // full layout is used, with "Em Aberto" at 87 and a height of 104.
        const bool e1 = !recebida1.isEmpty(), e2 = !recebida2.isEmpty();
        linhas(e1, e2);
        if (e1) Label_LiquidadoE1->SetCaption(rotulo(kLiquidado, recebida1));
        if (e2) Label_LiquidadoE2->SetCaption(rotulo(kLiquidado, recebida2));
        if (e1 && e2) altura(87, 104);
        else if (e1 || e2) altura(73, 87);
        else altura(60, 80);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaAutorizacaoFornecedor() {
    // Titles without a supplier authorisation code are left as they are.
    if (vazio(valor("SUPPLIER_CODIGO_AUTORIZACAO"))) return;
    // The whole button panel is switched off first, and viewing and sending are then enabled
    // again. With an authorisation in place, updating, replacing and complementing the slip stay
    // closed.
    velmo::HabilitaControles(Panel_BotoesBoleto, false);
    btnVisualiza->setEnabled(true);
    btnEnvia->setEnabled(true);
}

// Puts the cursor in the first field, in the order given, that is enabled, visible, writable and
// able to take the focus. If none is, the focus does not move.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampoEditavel() {
    for (DBEdit* e : {DBEdit_EmpresaLocal, DBEdit_Empresa, DBEdit_EspecieTitulo, DBEdit_Numero, DBEdit_Cliente, DBEdit_Emitente,
                      DBEdit_Representante, DBEdit_Empenho, DBEdit_ObjetoCusto, DBEdit_Especie, DBEdit_Banco, DBEdit_Conta,
                      DBEdit_BancoCorrespondente, DBEdit_ContaCorrespondente, DBEdit_NotaSaida, DBEdit_EspecieNota, DBEdit_SerieNota,
                      DBEdit_Moeda, DBEdit_Valor, DBEdit_Multa, DBEdit_Mora}) {
        // isVisibleTo(this) asks whether the field would show once the form does, so the test also
        // works before the window is on screen. The read-only test is needed because escreve
        // leaves locked edits enabled.
        if (e->isEnabled() && e->isVisibleTo(this) && !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus) {
            velmo::FocaControle(e);
            return;
        }
    }
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(QObject* sender) {
    TF_DetailGrid2::FormActivate(sender);
    // Checked at each activation, since the list may have moved to another title in the meantime.
    Panel_NotaEntrada->setVisible(!vazio(valor("NOTA_ENTRADA")));
}

void TF_Titulo_Receber_Novo_Detalhe::habilitaBotoesBoleto() {
    bool liga;
    // Under METODO_A a title with a collection species and no outgoing note may have slips
    // whatever the type of the species, so the type is not looked up.
    if (!vazio(valor("ID_ESPECIE_COBRANCA")) && vazio(valor("NOTA_SAIDA")) && calculo_faturamento_ == QLatin1String("METODO_A")) {
        liga = true;
    } else {
        const QString tipo = vazio(valor("ID_ESPECIE_COBRANCA"))
                                 ? QString()
                                 : Sql(Q_TipoEspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA")}}).Text().trimmed();
        // In the other cases the species must be of type CO or the title must come from billing. A
        // title without a species has an empty type and passes through its origin alone.
        liga = tipo == QLatin1String("CO") || origem() == QLatin1String("F");
    }
    for (SpeedButton* b : {btnVisualiza, btnEnvia, btnAtualizar, btnSubstituir, btnComplementar}) b->setEnabled(liga);
}

void TF_Titulo_Receber_Novo_Detalhe::mostraComissaoTransferida() {
    Q_Comissao_Transferida->Close();
    Q_Comissao_Transferida->Open();
    // PageControl1Change has just hidden the panel, so returning here leaves it hidden when
    // nothing was transferred.
    if (Q_Comissao_Transferida->IsEmpty()) return;
    Label_ComissaoTransferida->setText(QString());
    QString linhas;
    // One line for each title that received commission, with its number and its key.
    for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
        linhas += Q_Comissao_Transferida->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed() + QStringLiteral(", chave ") +
                  Q_Comissao_Transferida->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString() + QLatin1Char('\r');
    Label_ComissaoTransferida->setText(linhas);
    Panel_ComissaoTransferida->setVisible(true);
    // Lifts any height limit set on the panel, so that a long list is not cut.
    Panel_ComissaoTransferida->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Loads what the chosen tab shows at the moment it is opened. Afterwards the discount, local
// company and slip locks are worked out again, because instructions may have changed since the
// form was shown.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(QObject*) {
    // Hidden for every tab first; mostraComissaoTransferida, further down, shows it again if it
    // has lines.
    Panel_ComissaoTransferida->setVisible(false);
    TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet6) abreDoTitulo(*Q_Comentario);
    else if (aba == TabConversao) AbreConversao();
    else if (aba == TabSerasa) AbreSerasa();
    else if (aba == TabBoleto) habilitaBotoesBoleto();
    else if (aba == TabSheet8) mostraComissaoTransferida();
    else if (aba == TabSheet4) cbRetornadoCarteira->setChecked(valor("RETORNADO_CARTEIRA_COBRANC").toInt() == 1);
    HabilitaDesconto(!InstrucaoAlteraCampo(QStringLiteral("T")));
    HabilitaEmpresaLocal(!InstrucaoAlteraCampo(QStringLiteral("L")));
    // Must follow habilitaBotoesBoleto, which may just have enabled all the slip buttons, so that
    // the restriction of an authorised title wins.
    VerificaAutorizacaoFornecedor();
    if (MainTable && MainTable->Editing() && Q_Resumo->Active() && !Q_Resumo->IsEmpty()) {
        // True when the summary's amount in that column is above zero.
        const auto acima = [this](const char* c) { return Q_Resumo->FieldByName(QString::fromLatin1(c)).AsDecimal().sign() > 0; };
        auto* aberto = MainTable->FindField(QStringLiteral("VALOR_ABERTO"));
        // Applies to a title in edit with nothing left open and something received, for example
        // 0.00 open and 150.00 settled. Today's quotation no longer matters to it and is shown as
        // 0.
        if (aberto && !aberto->IsNull() && aberto->AsDecimal().sign() == 0 &&
            (acima("VALOR_LIQUIDO_N") || acima("VALOR_LIQUIDO_E2") || acima("VALOR_LIQUIDO_E1")))
            mostraNoCampo(campo("COTACAO_HOJE"), 0);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR_BRUTO", "VALOR_TAXA_BANCO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO",
                          "TAXA", "CUSTO_REGISTRO"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
    // The formats were set after the data source had already shown the row, so the controls are
    // told to read it once more.
    DS_Bordero->dataSetChanged(d);
    // Cleared before the tests, because the method returns early for an empty bordereau or one of
    // an associated company, and a mark from the title before must not stay.
    rbBanco->setChecked(false);
    rbFactoring->setChecked(false);
    if (d.IsEmpty() || !d.FieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).IsNull()) return;
    // A bank takes precedence over a factoring company, so at most one of the two buttons is
    // checked.
    if (!zeroOuVazio(d.FieldByName(QStringLiteral("CODIGO_BANCO")).Value())) rbBanco->setChecked(true);
    else if (!zeroOuVazio(d.FieldByName(QStringLiteral("CODIGO_FACTORING")).Value())) rbFactoring->setChecked(true);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ResumoAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    // The summary's values show in the formats just set.
    DS_Resumo->dataSetChanged(d);
}

// Fills the quotation parameters from the title row. The cast relies on this handler being
// attached to Q_Cotacao alone, which is a Query.
void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoBeforeOpen(DataSet& d) {
    auto& q = static_cast<platform::db::Query&>(d);
    const auto par = [&q](const char* n, const QVariant& v) { q.ParamByName(QString::fromLatin1(n)).setValue(v); };
    par("HOJE", valor("DATA_EMISSAO"));
    // The origin is taken from the radio group's choice, which may be newer than the row. The
    // index is turned into its letter, so 0 gives D; with nothing chosen an empty text is sent.
    par("ORIGEM", AdrockDBRadioGroup1->ItemIndex() >= 0 ? AdrockDBRadioGroup1->Values.value(AdrockDBRadioGroup1->ItemIndex()) : QString());
    par("VALOR", valor("VALOR"));
    par("CODIGO_INDICE", valor("CODIGO_INDICE"));
    par("SEQUENCIAL_TITULO_RECEBER", valor("SEQUENCIAL_TITULO_RECEBER"));
    par("VALOR_TOTAL", valor("VALOR_TOTAL_CONVERTIDO"));
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid1TitleClick(Grid& grid, int coluna) { velmo::OrdenaPorColuna(grid, coluna); }

// Closes the form and passes to the list what happened here. When the goods return assistant is
// handling its own title, the base form's closing is left out.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(QObject* sender, CloseAction& action) {
    const bool devolucao = invoicing::F_DevolucaoMercadoriaAssistente.Assigned() && invoicing::F_DevolucaoMercadoriaAssistente->titulo_devolucao;
    if (!devolucao) TF_DetailGrid2::FormClose(sender, action);
    // A full rebate or new instalments change which titles the list should show. The first repeats
    // the search and the second starts it afresh.
    if (gerou_abatimento_integral == 1) lista_->B_Pesquisa->Click();
    if (gerou_parcela == 1) lista_->ReiniciaPesquisa();
    // Takes the currency symbols of this title off the captions, so the next one does not open
    // with them.
    Label_Nacional->SetCaption(u8(kMoedaNacional));
    Label_LiquidadoE1->SetCaption(u8(kLiquidado));
    Label_LiquidadoE2->SetCaption(u8(kLiquidado));
    Label_Estrangeira->SetCaption(QString());
    lista_->id_adiantamento_fornecedor = 0;
    // View-only mode holds for one showing; the next title opens for editing unless the mark is
    // set again.
    vVisualizacao = false;
}

// Clears what the title before left on the form, after the base form has started the new row.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(QObject* sender) {
    TF_DetailGrid2::B_NovoClick(sender);
    Label_CNPJ->SetCaption(QString());
    b_parcela->setEnabled(true);
    // Interest and fine remembered from the title before must not be carried into the new one.
    mora = QVariant();
    multa = QVariant();
    escreve(DBEdit_Empresa, true);
    SB_Empresa->setEnabled(true);
    lista_->id_adiantamento_fornecedor = 0;
}

// Stores the title before an instruction is added or changed. With sempre it is stored even
// without changes, otherwise only when the row differs. A title that is not being edited, or that
// belongs to a return, is left alone.
void TF_Titulo_Receber_Novo_Detalhe::gravaAntesDaInstrucao(bool sempre) {
    // The title's row is read back after the instruction: what the clerk typed is stored first.
    if (!editaOuInsere() || tituloDevolucao()) return;
    // What the controls still hold goes to the row first.
    ExecutaOnExit();
    // Comes after the exit rules, which may still change a field, and before the test for changes,
    // which would otherwise miss what stands in an edit.
    MainTable->UpdateRecord();
    if (!sempre && !velmo::RegistroAlterado(MainTable)) return;
    Grava();
    // Grava ends the editing; the row is put back into edit so that the clerk can go on.
    MainTable->Edit();
}

// Adds an instruction through its dialog. The title is stored first, its row is read back when the
// instruction commits, and the fields an instruction can take over are checked again afterwards.
void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(QObject*) {
    gravaAntesDaInstrucao(false);
    // The instruction's statements may change the stored title: its row is read back in their transaction.
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    // An updated value of exactly zero means that the rebate took the whole title. The mark makes
    // FormClose repeat the list's search; a null value does not count.
    if (auto* f = MainTable ? MainTable->FindField(QStringLiteral("VALOR_ATUALIZADO")) : nullptr)
        if (!f->IsNull() && f->AsDecimal().isZero()) gerou_abatimento_integral = 1;
    HabilitaEmpresaLocal(!InstrucaoAlteraCampo(QStringLiteral("L")));
    HabilitaDesconto(!InstrucaoAlteraCampo(QStringLiteral("T")));
    // The current instruction may be another one now, so the delete and modify buttons are set
    // again.
    Q_InstrucaoAfterScroll(*Q_Instrucao);
    // Reading the row back can leave the table out of edit. A title open for viewing must not be
    // put into it.
    if (MainTable && MainTable->Active() && !MainTable->Editing() && !visualizando()) MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    // Stores the title even when it looks unchanged, unlike adding, because the row is read back
    // afterwards.
    gravaAntesDaInstrucao(true);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    if (MainTable && MainTable->Active() && !MainTable->Editing() && !visualizando()) MainTable->Edit();
}

// Shows the full remark of an instruction, read-only. A title without instructions, or an
// instruction without a remark, opens nothing.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid_InstrucaoDblClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    if (Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty()) return;
    auto* v = Form::Create<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this, DSQ_Instrucao_Titulo);
    v->DBMemo1->setReadOnly(true);
    try {
        v->ShowModal();
    } catch (...) {
        // The form is released on both ways out: here before the error goes on, and below after a
        // normal close.
        v->Free();
        throw;
    }
    v->Free();
}

namespace aba_instrucoes {
// Shared by the checks before posting and before deleting, which both refuse instructions made by
// a financial return.
const char kDevolucaoFinanceira[] =
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a "
    "manutenção da instrução.";
}  // namespace aba_instrucoes

// Deletes an instruction after two checks of rights: the user may delete instructions at all, and
// has the right to this instruction's code. The rules about the instruction itself are in
// Q_InstrucaoBeforeDelete.
void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    const QVariant codigo = Q_Instrucao->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    platform::db::Sql direitos(Q_PermissaoExcluirInstrucao_SQL, {{"CODIGO", codigo}});
    auto& q = direitos.Open();
    if (q.FieldByName(QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES")).AsInteger() == 0) {
        MessageDlg(u8("Usuário não possui permissão para excluir a Instrução !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (q.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsInteger() == 0) {
        MessageDlg(u8("Operação não permitida! Usuário: \"") + velmo::RetornaUsuario() +
                       u8("\", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    // Deleting the last instruction that governed a field makes this query count 0, and the field
    // opens again.
    HabilitaEmpresaLocal(!InstrucaoAlteraCampo(QStringLiteral("L")));
    HabilitaDesconto(!InstrucaoAlteraCampo(QStringLiteral("T")));
    Q_InstrucaoAfterScroll(*Q_Instrucao);
    if (MainTable && MainTable->Active() && !MainTable->Editing() && !visualizando()) MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(DataSet& d) {
    const bool linhas = d.Active() && !d.IsEmpty();
    // An instruction that has gone out in a remittance or come back in a return file is already
    // known to the bank, so it cannot be deleted. Both columns must be null.
    b_del_instrucao->setEnabled(linhas && d.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO")).IsNull() &&
                                d.FieldByName(QStringLiteral("NUMERO_REMESSA")).IsNull());
    bool modifica = linhas;
    // Where payment approval is in use, an instruction that needs approval and has received it,
    // state A, cannot be modified. Without that setting any row can.
    if (linhas && velmo::RetornaConfig(QStringLiteral("aprovacao_pagamento")).toInt() != 0)
        modifica = !(d.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger() == 1 &&
                     d.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("A"));
    b_mod_Instrucao->setEnabled(modifica);
}

// Checks an instruction before it is posted. Each refusal gives its message and then aborts, which
// cancels the post and leaves the row in edit.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(DataSet& d) {
    const QVariant codigo = d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    auto* dialogo = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        MessageDlg(u8("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), MsgDlgType::mtError, mbOK);
        // The cursor goes to the code's edit if it can take it; the dialog may be absent or show
        // the edit disabled.
        if (dialogo && dialogo->DBEdit1->isEnabled() && dialogo->DBEdit1->isVisibleTo(dialogo)) dialogo->SetActiveControl(dialogo->DBEdit1);
        rtl::Abort();
    }
    // Rules 3 and 5: a species change has a screen of its own, and so has a financial return.
    if (d.State() == platform::db::DataSetState::Insert && !codigo.isNull() &&
        velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("CAMPO_MODIFICACAO"),
                                 QStringLiteral("CODIGO_INSTRUCAO"), QString(), codigo)
                .toString() == QLatin1String("I")) {
        // Tested on insertion alone, so an existing instruction of this kind can still be posted
        // from here.
        MessageBox(u8("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa "
                      "específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                   u8(".:: Atenção ::."), MB_ICONINFORMATION);
        rtl::Abort();
    }
    // The grid's column carries a shortened copy of the remark, its first 250 characters. It is
    // renewed at each post so that it matches the full text.
    if (auto* f = d.FindField(QStringLiteral("OBSERVACAO_MOSTRAR"))) f->SetValue(d.FieldByName(QStringLiteral("OBSERVACAO")).AsString().left(250));
    if (!d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        MessageDlg(u8(aba_instrucoes::kDevolucaoFinanceira), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // Rule 6: an instruction that asks for a complement has its complement edit open.
    if (dialogo && dialogo->DBEdit_Complemento->isEnabled() && dialogo->DBEdit_Complemento->isVisibleTo(dialogo) &&
        d.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed().isEmpty()) {
        // The dialog's complement edit decides whether one is required: if it is closed or hidden,
        // an empty complement passes.
        MessageDlg(u8("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

// Works out again whether the title is in a foreign currency and shows the symbols beside the
// rebate and the updated value accordingly, as FormShow does.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(DataSet&) {
    const QVariant indice = valor("CODIGO_INDICE");
    const bool estrangeira = !vazio(indice) && indice.toString().trimmed() != moeda_nacional_.toString().trimmed();
    Label_CifraAbatimento->setVisible(estrangeira);
    Label_CifraAtualizado->setVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(DataSet& d) {
    // Instructions that changed the title must be undone in reverse order, since each one was
    // applied on top of the one before. Others can be deleted in any order.
    if (d.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() == 1) {
        const QVariant ultima =
            platform::db::Sql(Q_UltimaInstrucaoAtualizaTitulo_SQL, {{"SEQUENCIAL", d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()}})
                .Value();
        // The row is recognised as the last one by its creation time. With instructions created at
        // 10:00 and 11:00, deleting the first is refused until the second is gone; a null result
        // lets the deletion pass.
        if (!ultima.isNull() && ultima.toDateTime() != d.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime()) {
            MessageDlg(u8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                          "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
                       MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
    }
    if (!d.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()) {
        MessageDlg(u8(aba_instrucoes::kDevolucaoFinanceira), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

// Fills a new instruction before the clerk types anything: key, title, user and times. The key
// comes from the sequence at once, so the row is identified while it still waits to be applied.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterInsert(DataSet& d) {
    // The server's clock is read once, so DATA and DATA_CRIACAO start equal and do not depend on
    // the workstation's time. Q_InstrucaoBeforeDelete later compares the creation time.
    const QDateTime agora = velmo::RetornaDataServidor();
    d.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_INSTRUCAO_TITULO")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(valor("SEQUENCIAL_TITULO_RECEBER"));
    d.FieldByName(QStringLiteral("DATA")).SetValue(agora);
    d.FieldByName(QStringLiteral("USUARIO")).SetAsString(QString::number(velmo::RetornaCodigoUsuario()));
    d.FieldByName(QStringLiteral("USERNAME")).SetAsString(velmo::RetornaUsuario());
    d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(agora);
}

}  // namespace receivables
