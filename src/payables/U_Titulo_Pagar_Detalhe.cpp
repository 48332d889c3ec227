#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {
QString textoPagar(const char* t) { return QString::fromUtf8(t); }
}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(Form* owner, TF_Titulo_Pagar* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    F_Titulo_Pagar_Detalhe = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DataSource* ds = lista->DS_TituloPagar;
    b_parcela = ToolBar1->AddButton(QStringLiteral("b_parcela"), QStringLiteral("&Parcelas"));
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    const int r = velmo::MontaCamposDetalhe(*g, Panel_Client, ds,
                                            {{"Número", "DBEdit_Numero", "NUMERO_TITULO", &DBEdit_Numero},
                                             {"Espécie", "DBEdit_Especie", "CODIGO_ESPECIE", &DBEdit_Especie},
                                             {"Fornecedor", "DBEdit_Fornecedor", "CODIGO_FORNECEDOR", &DBEdit_Fornecedor},
                                             {"Razão Social", "DBEdit_Razao", "RAZAO_SOCIAL", &DBEdit_Razao},
                                             {"Emissão", "DBEdit_Emissao", "DATA_EMISSAO", &DBEdit_Emissao},
                                             {"Vencimento", "DBEdit_Vencimento", "DATA_VENCIMENTO", &DBEdit_Vencimento},
                                             {"Valor", "DBEdit_Valor", "VALOR", &DBEdit_Valor},
                                             {"Desconto", "DBEdit_Desconto", "DESCONTO", &DBEdit_Desconto},
                                             {"Data Limite Desconto", "DBEdit_DataDesconto", "DATA_DESCONTO", &DBEdit_DataDesconto},
                                             {"Observação", "DBEdit_Observacao", "OBSERVACAO", &DBEdit_Observacao}});
    DBEdit_Razao->SetReadOnly(true);
    DBEdit_Razao->setFocusPolicy(Qt::NoFocus);
    RG_Origem = new RadioGroup(Panel_Client, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
    RG_Origem->ReadOnly = true;
    {
        QStringList origens = {QStringLiteral("Notas de Entrada"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                               QStringLiteral("Outras Despesas"), QStringLiteral("Previsões")};
        if (velmo::RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1) origens << QStringLiteral("Acadêmico");
        origens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
        RG_Origem->SetItems(origens);
    }
    g->addWidget(RG_Origem, 0, 2, r - 1, 1);
    lblOrdemVenda = new Label(Panel_Client, QStringLiteral("lblOrdemVenda"));
    g->addWidget(lblOrdemVenda, r - 1, 2);
    Q_Titulo_Modalidade = velmo::CriaConsulta(this, "Q_Titulo_Modalidade", Q_Titulo_Modalidade_SQL);
    velmo::LigaAtualizacao(*Q_Titulo_Modalidade, Upd_Titulo_Modalidade, Upd_Titulo_Modalidade_Insert_SQL,
                           Upd_Titulo_Modalidade_Modify_SQL, Upd_Titulo_Modalidade_Delete_SQL);
    Q_Titulo_Modalidade->AfterInsert = [this](DataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade->BeforePost = [this](DataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
    Q_Titulo_Modalidade->AfterOpen = [](DataSet& d) {
        if (platform::db::Field* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Total_Modalidade = velmo::CriaConsulta(this, "Q_Total_Modalidade", Q_Total_Modalidade_SQL);
    DS_Titulo_Modalidade = new DataSource(this, QStringLiteral("DS_Titulo_Modalidade"), Q_Titulo_Modalidade);
    DS_Total_Modalidade = new DataSource(this, QStringLiteral("DS_Total_Modalidade"), Q_Total_Modalidade);
    auto* quadro = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Modalidade"), QStringLiteral("Modalidades de Pagamento"));
    auto* qv = new QVBoxLayout(quadro);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = new SpeedButton(quadro, QStringLiteral("SpeedButton1"), QStringLiteral("&Adicionar"));
    SpeedButton2 = new SpeedButton(quadro, QStringLiteral("SpeedButton2"), QStringLiteral("Alte&rar"));
    SpeedButton3 = new SpeedButton(quadro, QStringLiteral("SpeedButton3"), QStringLiteral("E&xcluir"));
    for (SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) botoes->addWidget(b);
    botoes->addStretch(1);
    qv->addLayout(botoes);
    DBGrid_Modalidade = new DBGrid(quadro, QStringLiteral("DBGrid_Modalidade"), DS_Titulo_Modalidade);
    DBGrid_Modalidade->ReadOnly = true;
    AddColumns(DBGrid_Modalidade, {{.Caption = "Banco", .FieldName = "BANCO_MODALIDADE", .Width = 160},
                                   {.Caption = "Forma de Lançamento", .FieldName = "DESCRICAO_MODALIDADE", .Width = 220},
                                   {.Caption = "Valor", .FieldName = "VALOR", .Width = 80}});
    qv->addWidget(DBGrid_Modalidade);
    g->addWidget(quadro, r, 0, 1, 3);
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    DBGrid_Modalidade->OnDblClick = [this](QObject*) { SpeedButton2->Click(); };
    g->setColumnStretch(1, 1);
    g->setRowStretch(r, 1);
    montaCusto(*g, r + 1);
    FirstTabField = DBEdit_Numero;
    resize(820, 820);
    Form::Create<TF_Titulo_Pagar_Detalhe_Custo>(nullptr, this);
    Form::Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this, this);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->Free();
    F_Titulo_Pagar_Detalhe_Custo.Clear();
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->Free();
    F_Titulo_Pagar_Detalhe_Modalidade.Clear();
}

void TF_Titulo_Pagar_Detalhe::FormShow(QObject* sender) {
    FirstTabField = DBEdit_Numero;
    const QVariant fechado = lista_->Q_TituloPagar->FieldByName(QStringLiteral("NOTA_ENTRADA_FECHADA")).Value();
    v_nota_entrada_fechado = fechado.toInt() == 1;
    AbreModalidades();
    AbreCustos();
    TF_DetailGrid2::FormShow(sender);
}

void TF_Titulo_Pagar_Detalhe::AtivaControles(bool ativa) {
    for (DBEdit* e : {DBEdit_Numero, DBEdit_Especie, DBEdit_Fornecedor, DBEdit_Emissao, DBEdit_Vencimento, DBEdit_Valor,
                      DBEdit_Desconto, DBEdit_DataDesconto, DBEdit_Observacao})
        e->SetReadOnly(!ativa);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Grava, SpeedButton1, SpeedButton2, SpeedButton3, b_adiciona, b_modifica, b_exclui})
        w->setEnabled(ativa);
}

void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    for (platform::db::Query* q : {Q_Titulo_Modalidade, Q_Total_Modalidade}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(titulo);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe::gravaTitulo() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    ExecutaOnExit();
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&t] {
        if (t.Editing()) t.Post();
        t.ApplyUpdates();
    });
    t.CommitUpdates();
    t.Edit();
}

bool TF_Titulo_Pagar_Detalhe::gravaTituloNovo() {
    if (lista_->Q_TituloPagar->State() != platform::db::DataSetState::Insert) return false;
    gravaTitulo();
    return true;
}

void TF_Titulo_Pagar_Detalhe::comReleitura(const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        try {
            AbreModalidades();
        } catch (...) {
        }
        throw;
    }
    AbreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    comReleitura([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            if (gravaTituloNovo()) AbreModalidades();
            tela->NovoRegistro(Q_Titulo_Modalidade);
            return;
        }
        gravaTitulo();
        AbreModalidades();
        Q_Titulo_Modalidade->Insert();
        tela->ShowModal();
    });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    if (!Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty()) return;
    comReleitura([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            gravaTituloNovo();
            tela->AlteraRegistro(Q_Titulo_Modalidade);
            return;
        }
        gravaTitulo();
        Q_Titulo_Modalidade->Edit();
        tela->ShowModal();
    });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(QObject*) {
    auto* tela = F_Titulo_Pagar_Detalhe_Modalidade.get();
    if (!Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty()) return;
    comReleitura([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            gravaTituloNovo();
            tela->ExcluiRegistro(Q_Titulo_Modalidade);
            return;
        }
        gravaTitulo();
        platform::db::Query& m = *Q_Titulo_Modalidade;
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&m] {
            m.Delete();
            m.ApplyUpdates();
        });
        m.CommitUpdates();
    });
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(DataSet& d) {
    const auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    platform::db::Query& t = *lista_->Q_TituloPagar;
    f("ID_TITULO_PAGAR_MODALIDADE").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_pagar_modalidade")));
    f("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    f("MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("01"));
    f("DESCRICAO_MODALIDADE").SetValue(QStringLiteral("Crédito Conta Corrente"));
    for (const char* n : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"}) f(n).SetValue(0);
    f("CODIGO_INDICE").SetValue(1);
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade->Open();
    const rtl::Decimal lancado = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
    const rtl::Decimal baixado = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsDecimal();
    // A title saved from this detail has not been read again: its updated value is its value.
    const platform::db::Field& atualizado = t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"));
    const rtl::Decimal valor = atualizado.IsNull() ? t.FieldByName(QStringLiteral("VALOR")).AsDecimal() : atualizado.AsDecimal();
    f("VALOR").SetAsDecimal(valor - (lancado - baixado));
    const QString tipoConta = platform::db::Sql(textoPagar(Q_TipoContaFornecedor_SQL))
                                  .Bind("codigo_fornecedor", t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value())
                                  .Value()
                                  .toString();
    f("TIPO_CONTA").SetValue(tipoConta == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// The per-bank posting checks belong to the title's rules; the slip-field grid reaches the row
// before it is posted, and no line carries a slip code or PIX key its bank would refuse.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(DataSet& linha) {
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    if (F_Titulo_Pagar_Detalhe_Modalidade && F_Titulo_Pagar_Detalhe_Modalidade->MainTable == &linha) {
        F_Titulo_Pagar_Detalhe_Modalidade->ConfereDadosPagamento();
        return;
    }
    if (const auto r = modalidade::ConfereDadosPagamento(linha); !r.mensagem.isEmpty())
        platform::ui::Recusa(r.mensagem, platform::ui::MsgDlgType::mtError);
}

}  // namespace payables
