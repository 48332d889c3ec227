#include "receivables/U_Recebimento_Titulo_Conversao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Conversao_SQL.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Regras_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Recebimento_Titulo_Conversao> F_Recebimento_Titulo_Conversao;

namespace {

platform::db::Database& baseConv() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }
QString textoConv(const char* sql) { return QString::fromUtf8(sql); }
QVariant valorDeConv(DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).Value(); }
bool vazioConv(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

const std::initializer_list<GridColumn> kColunas(bool destino) {
    static const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    static const std::initializer_list<GridColumn> origem = {
        {.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 55},
        {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 70},
        {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 55},
        {.Caption = "Número Titulo", .FieldName = "NUMERO_TITULO", .Width = 110},
        {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR_BRUTO", .Width = 100, .Alignment = direita}};
    static const std::initializer_list<GridColumn> novos = {
        {.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 55},
        {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 70},
        {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 55},
        {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 110},
        {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR", .Width = 100, .Alignment = direita}};
    return destino ? novos : origem;
}

}  // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    F_Recebimento_Titulo_Conversao = this;
    Q_Total = new Query(this, QStringLiteral("Data_Base"));
    Q_Total->setObjectName(QStringLiteral("Q_Total"));
    Q_Total->SetSql(textoConv(Q_Total_Conversao_SQL));
    Q_Titulo_Destino = new Query(this, QStringLiteral("Data_Base"));
    Q_Titulo_Destino->setObjectName(QStringLiteral("Q_Titulo_Destino"));
    Q_Titulo_Destino->SetSql(textoConv(Q_Titulo_Destino_SQL));
    Q_Titulo_Destino->CachedUpdates = true;
    Upd_Titulo_Destino.InsertSQL = textoConv(Upd_Titulo_Destino_Insert_SQL);
    Upd_Titulo_Destino.ModifySQL = textoConv(Upd_Titulo_Destino_Modify_SQL);
    Upd_Titulo_Destino.DeleteSQL = textoConv(Upd_Titulo_Destino_Delete_SQL);
    Q_Titulo_Destino->UpdateObject = &Upd_Titulo_Destino;
    DS_Origem = new DataSource(this, QStringLiteral("DS_Origem"), F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Recebimento_Titulo : nullptr);
    DS_Titulo_Destino = new DataSource(this, QStringLiteral("DS_Titulo_Destino"), Q_Titulo_Destino);
    DS_Total = new DataSource(this, QStringLiteral("DS_Total"), Q_Total);

    auto* v = new QVBoxLayout(Panel_Client);
    auto* cliente = new QHBoxLayout();
    cliente->addWidget(new Label(Panel_Client, QStringLiteral("Label_Cliente_Rotulo"), QStringLiteral("Cliente")));
    cliente->addWidget(Label_Cliente = new Label(Panel_Client, QStringLiteral("Label_Cliente")), 1);
    v->addLayout(cliente);
    auto grupo = [&](GroupBox*& g, const char* nome, const char* titulo, Grid*& grade, DataSource* ds, bool destino, Label*& total) {
        g = new GroupBox(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(titulo));
        auto* h = new QHBoxLayout(g);
        auto* col = new QVBoxLayout();
        grade = new Grid(g, QString::fromLatin1(destino ? "DBGrid_Destino" : "DBGrid_Origem"), ds);
        grade->ReadOnly = true;
        AddColumns(grade, kColunas(destino));
        col->addWidget(grade, 1);
        auto* t = new QHBoxLayout();
        t->addStretch();
        t->addWidget(new Label(g, QString(), QStringLiteral("Total")));
        t->addWidget(total = new Label(g, QString::fromLatin1(destino ? "Label_Total_Destino" : "Label_Total_Origem")));
        total->setMinimumWidth(110);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        col->addLayout(t);
        h->addLayout(col, 1);
        v->addWidget(g, 1);
        return h;
    };
    auto* ho = grupo(GroupBox_Origem, "GroupBox_Origem", "Origem", DBGrid_Origem, DS_Origem, false, Label_Total_Origem);
    auto* bo = new QVBoxLayout();
    bo->addWidget(b_exclui_origem = new SpeedButton(GroupBox_Origem, QStringLiteral("b_exclui_origem"), QStringLiteral("E&xclui")));
    bo->addStretch();
    ho->addLayout(bo);
    auto* hd = grupo(GroupBox_Destino, "GroupBox_Destino", "Destino", DBGrid_Destino, DS_Titulo_Destino, true, Label_Total_Destino);
    auto* bd = new QVBoxLayout();
    bd->addWidget(b_adiciona = new SpeedButton(GroupBox_Destino, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona")));
    bd->addWidget(b_modifica = new SpeedButton(GroupBox_Destino, QStringLiteral("b_modifica"), QStringLiteral("&Modifica")));
    bd->addWidget(b_exclui = new SpeedButton(GroupBox_Destino, QStringLiteral("b_exclui"), QStringLiteral("&Exclui")));
    bd->addWidget(B_Imprime = new SpeedButton(GroupBox_Destino, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime")));
    bd->addStretch();
    hd->addLayout(bd);
    PopupMenu_Origem = new PopupMenu(DBGrid_Origem, QStringLiteral("PopupMenu_Origem"));
    PopupMenu_Origem->AddItem(QStringLiteral("Exclui_Origem1"), QStringLiteral("E&xclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false)
        ->OnClick = [this](QObject* o) { if (b_exclui_origem->isEnabled()) b_exclui_origemClick(o); };
    AttachPopupMenu(DBGrid_Origem, PopupMenu_Origem);
    PopupMenu_Destino = new PopupMenu(DBGrid_Destino, QStringLiteral("PopupMenu_Destino"));
    PopupMenu_Destino->AddItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), false)->OnClick =
        [this](QObject* o) { b_adicionaClick(o); };
    PopupMenu_Destino->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), false)->OnClick =
        [this](QObject* o) { b_modificaClick(o); };
    PopupMenu_Destino->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false)->OnClick =
        [this](QObject* o) { b_excluiClick(o); };
    AttachPopupMenu(DBGrid_Destino, PopupMenu_Destino);
    resize(760, 560);

    b_exclui_origem->OnClick = [this](QObject* o) { b_exclui_origemClick(o); };
    b_adiciona->OnClick = [this](QObject* o) { b_adicionaClick(o); };
    b_modifica->OnClick = [this](QObject* o) { b_modificaClick(o); };
    b_exclui->OnClick = [this](QObject* o) { b_excluiClick(o); };
    B_Imprime->OnClick = [this](QObject* o) { B_ImprimeClick(o); };
    DBGrid_Destino->OnDblClick = [this](QObject* o) { b_modificaClick(o); };
    Q_Titulo_Destino->BeforeInsert = [this](DataSet& d) { Q_Titulo_DestinoBeforeInsert(d); };
    Q_Titulo_Destino->AfterInsert = [this](DataSet& d) { Q_Titulo_DestinoAfterInsert(d); };
    Q_Titulo_Destino->BeforePost = [this](DataSet& d) { Q_Titulo_DestinoBeforePost(d); };
    Q_Titulo_Destino->AfterOpen = [this](DataSet& d) { Q_Titulo_DestinoAfterOpen(d); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    FormCreate(this);
}

Query& TF_Recebimento_Titulo_Conversao::origem() const { return *F_Recebimento_Titulo->Q_Recebimento_Titulo; }
TF_Recebimento_Titulo_Conversao_Detalhe* TF_Recebimento_Titulo_Conversao::detalhe() const { return F_Recebimento_Titulo_Conversao_Detalhe; }

void TF_Recebimento_Titulo_Conversao::FormCreate(QObject*) {
    F_Recebimento_Titulo_Conversao_Detalhe = Form::Create<TF_Recebimento_Titulo_Conversao_Detalhe>(this);
}

void TF_Recebimento_Titulo_Conversao::FormDestroy(QObject*) {
    if (F_Recebimento_Titulo_Conversao_Detalhe.Assigned()) F_Recebimento_Titulo_Conversao_Detalhe->Free();
}

void TF_Recebimento_Titulo_Conversao::FormShow(QObject*) {
    Query& w = origem();
    const QVariant cliente = w.Active() && !w.IsEmpty() ? valorDeConv(w, "CODIGO_CLIENTE") : QVariant();
    Label_Cliente->SetCaption(vazioConv(cliente) ? QString()
                                             : cliente.toString() + QStringLiteral(" - ") +
                                                   Sql(textoConv(Q_Cliente_Conversao_SQL)).Bind("CODIGO_CLIENTE", cliente).Text());
    Q_Titulo_Destino->Close();
    Q_Titulo_Destino->Open();
    Total_Origem();
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    if (auto* f = d.FindField(QStringLiteral("MORA_DIARIA"))) f->DisplayFormat = QStringLiteral(",0.0000");
}

Decimal TF_Recebimento_Titulo_Conversao::Total_Origem() {
    Q_Total->Close();
    Q_Total->Open();
    const Decimal total = Q_Total->FieldByName(QStringLiteral("VALOR")).AsDecimal();
    Label_Total_Origem->SetCaption(rtl::FormatFloat(QStringLiteral(",0.00"), total));
    return total;
}

Decimal TF_Recebimento_Titulo_Conversao::Total_Titulo() {
    Decimal total;
    Query& d = *Q_Titulo_Destino;
    if (d.Active() && !d.IsEmpty()) {
        const auto lembrado = d.GetBookmark();
        d.DisableControls();
        rtl::ScopeExit volta([&d, lembrado] {
            if (d.BookmarkValid(lembrado)) d.GotoBookmark(lembrado);
            d.EnableControls();
        });
        for (d.First(); !d.Eof(); d.Next()) total += d.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    }
    Label_Total_Destino->SetCaption(rtl::FormatFloat(QStringLiteral(",0.00"), total));
    return total;
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(QObject*) {
    Query& w = origem();
    if (!w.Active() || w.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    try {
        platform::db::EmTransacao(baseConv(), [&] {
            w.Delete();
            w.ApplyUpdates();
            w.CommitUpdates();
        });
    } catch (...) {
        // The row comes back as it was.
        w.CancelUpdates();
        throw;
    }
    Total_Origem();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(QObject*) {
    Query* q = Q_Titulo_Destino;
    detalhe()->NovoRegistro(q);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(QObject*) {
    if (Q_Titulo_Destino->IsEmpty()) return;
    Query* q = Q_Titulo_Destino;
    detalhe()->AlteraRegistro(q);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(QObject*) {
    if (Q_Titulo_Destino->IsEmpty()) return;
    Query* q = Q_Titulo_Destino;
    detalhe()->ExcluiRegistro(q);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(QObject*) {
    const bool comTitulo = Q_Titulo_Destino->Active() && !Q_Titulo_Destino->IsEmpty();
    QList<long long> chaves;
    if (comTitulo) chaves << valorDeConv(*Q_Titulo_Destino, "SEQUENCIAL_TITULO_RECEBER").toLongLong();
    ImprimeNotasPromissorias(chaves);
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(DataSet&) {
    valor_novo_titulo = Total_Origem() - Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(DataSet& d) {
    Query& w = origem();
    auto poe = [&d](const char* campo, const QVariant& v) { d.FieldByName(QString::fromLatin1(campo)).SetValue(v); };
    auto daOrigem = [&w](const char* campo) { return w.Active() && !w.IsEmpty() ? valorDeConv(w, campo) : QVariant(); };
    const qint64 chave = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_receber"));
    poe("SEQUENCIAL_TITULO_RECEBER", chave);
    poe("NUMERO_TITULO", QString::number(chave));
    const QVariant empresa = daOrigem("CODIGO_EMPRESA");
    poe("CODIGO_EMPRESA", empresa);
    poe("CODIGO_EMPRESA_LOCAL", empresa);
    poe("CODIGO_EMPRESA_ORIGEM", empresa);
    poe("ORIGEM", QStringLiteral("D"));
    for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
        poe(c, daOrigem(c));
    poe("DATA_EMISSAO", daOrigem("DATA"));
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) d.FieldByName(QString::fromLatin1(c)).SetAsDecimal(Decimal());
    poe("NUMERO_TITULO_BANCO", QStringLiteral("."));
    Sql npr(textoConv(Q_Especie_NPR_SQL));
    Query& e = npr.Open();
    if (!e.IsEmpty()) {
        poe("CODIGO_ESPECIE", QStringLiteral("NPR"));
        poe("DESCRICAO_ESPECIE_TITULO", e.Fields(0).Value());
    }
    d.FieldByName(QStringLiteral("VALOR")).SetAsDecimal(valor_novo_titulo.sign() > 0 ? valor_novo_titulo : Decimal());
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(DataSet& d) {
    // 1.
    d.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                           QStringLiteral("CODIGO_ESPECIE"), QString(), valorDeConv(d, "CODIGO_ESPECIE")));
    // 2.
    const bool unificado = detalhe() && detalhe()->plano_contas_unificado == 1;
    const QString grupo = Sql(textoConv(R_TipoGrupoEmpenho_SQL)).Bind("CODIGO_EMPENHO", valorDeConv(d, "CODIGO_EMPENHO")).Text().trimmed();
    if (grupo != u"R" && grupo != u"I")
        Recusa(unificado ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                         : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
               MsgDlgType::mtError);
    // 3.
    if (unificado && !vazioConv(valorDeConv(d, "CODIGO_EMPENHO")) &&
        Sql(textoConv(R_ContaFinanceiraValida_SQL))
                .Bind("CODIGO_EMPENHO", valorDeConv(d, "CODIGO_EMPENHO"))
                .Bind("CODIGO_EMPRESA", valorDeConv(d, "CODIGO_EMPRESA"))
                .Value()
                .toLongLong() == 0)
        Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! "),
               MsgDlgType::mtError);
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(QObject*) {
    Query& w = origem();
    Query& d = *Q_Titulo_Destino;
    // 1.
    const bool semOrigem = !w.Active() || w.IsEmpty();
    if (semOrigem && d.IsEmpty()) Recusa(QStringLiteral("Dados inválidos ! Processo Cancelado."), MsgDlgType::mtError);
    // 2.
    const QString origemTexto = rtl::FormatFloat(QStringLiteral(",##0.00"), Total_Origem());
    const QString destinoTexto = rtl::FormatFloat(QStringLiteral(",##0.00"), Total_Titulo());
    if (origemTexto != destinoTexto)
        Recusa(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado."),
               MsgDlgType::mtWarning);
    // 3-6. All or nothing: a failed insert leaves no conversion behind.
    platform::db::EmTransacao(baseConv(), [&] {
        const qint64 conversao = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_conversao_titulo_receber"));
        Sql(textoConv(Insere_Conversao_SQL))
            .Bind("SEQUENCIAL_CONVERSAO", conversao)
            .Bind("DATA", semOrigem ? QVariant() : valorDeConv(w, "DATA"))
            .Bind("CODIGO_CLIENTE", semOrigem ? QVariant() : valorDeConv(w, "CODIGO_CLIENTE"))
            .Exec();
        // 4. Each origin title is settled by a receipt of the conversion type, from its work row.
        if (w.Active()) {
            w.ApplyUpdates();
            w.CommitUpdates();
            std::vector<qint64> origens;
            w.DisableControls();
            rtl::ScopeExit reativa([&w] { w.EnableControls(); });
            for (w.First(); !w.Eof(); w.Next()) origens.push_back(valorDeConv(w, "SEQUENCIAL_TITULO_RECEBER").toLongLong());
            Sql(QString::fromUtf8(Insere_Recebimento_Fatura_SQL)).Bind("TITULOS", platform::db::ArrayText(origens)).Exec();
        }
        Sql(textoConv(Insere_Itens_Origem_SQL)).Bind("SEQUENCIAL_CONVERSAO", conversao).Exec();
        // 5.
        d.ApplyUpdates();
        d.CommitUpdates();
        std::vector<qint64> chaves;
        d.DisableControls();
        rtl::ScopeExit reativa([&d] { d.EnableControls(); });
        for (d.First(); !d.Eof(); d.Next()) chaves.push_back(valorDeConv(d, "SEQUENCIAL_TITULO_RECEBER").toLongLong());
        Sql(textoConv(Insere_Itens_Destino_SQL))
            .Bind("SEQUENCIAL_CONVERSAO", conversao)
            .Bind("CHAVES", platform::db::ArrayText(chaves))
            .Exec();
    });
    // 6.
    if (F_Recebimento_Titulo) F_Recebimento_Titulo->b_executaClick(F_Recebimento_Titulo->b_executa);
    SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(QObject*) {
    // "&OK" leaves no transaction of its own open: a failed confirmation was rolled back already.
    Cancelar_Operacao();
    SetModalResult(mrCancel);
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() {
    Query& w = origem();
    if (w.Active()) {
        w.DisableControls();
        rtl::ScopeExit reativa([&w] { w.EnableControls(); });
        while (!w.IsEmpty()) w.Delete();
    }
    Query& d = *Q_Titulo_Destino;
    if (!d.Active()) return;
    try {
        platform::db::EmTransacao(baseConv(), [&] {
            while (!d.IsEmpty()) d.Delete();
            d.ApplyUpdates();
            d.CommitUpdates();
        });
    } catch (...) {
        d.CancelUpdates();
        throw;
    }
}

void RegistraRecebimentoTituloConversao() {
    ScreenRegistry::Register(ScreenDef{QString::fromLatin1(kRecebimentoTituloConversao),
                                       [](Form* dono) {
                                           auto* f = Form::Create<TF_Recebimento_Titulo_Conversao>(dono);
                                           return f;
                                       },
                                       ModalRule::Modal, {}});
}

}  // namespace receivables
