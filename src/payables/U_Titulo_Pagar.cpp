/*
 * Builds the payable-title list and connects one dataset to its update statements, its event
 * handlers, the grid and the detail screen. The constructor makes the queries first, then the data
 * sources, the grid and last the detail, since the later steps use the pointers set by the earlier
 * ones. List and detail share that dataset, so the detail edits the row the list stands on.
 * Opening is left to FormShow, which gives the registered factory or another caller time to set
 * the filter parameters first.
 */
#include "payables/U_Titulo_Pagar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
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

// Points to the list created last: the constructor overwrites it without looking at an earlier
// instance.
platform::ui::GlobalForm<TF_Titulo_Pagar> F_Titulo_Pagar;

TF_Titulo_Pagar::TF_Titulo_Pagar(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    F_Titulo_Pagar = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_Empresa_SQL);
    Q_TituloPagar = velmo::CriaConsulta(this, "Q_TituloPagar", Q_TituloPagar_SQL);
    Q_BloqueiaAlteracaoTitulo = velmo::CriaConsulta(this, "Q_BloqueiaAlteracaoTitulo", Q_BloqueiaAlteracaoTitulo_SQL);
    Q_Ocorrencias = velmo::CriaConsulta(this, "Q_Ocorrencias", Q_Ocorrencias_SQL);
    Q_ValidaEmpresa = velmo::CriaConsulta(this, "Q_ValidaEmpresa", Q_ValidaEmpresa_SQL);
    velmo::LigaAtualizacao(*Q_TituloPagar, Upd_TituloPagar, Upd_TituloPagar_Insert_SQL, Upd_TituloPagar_Modify_SQL,
                           Upd_TituloPagar_Delete_SQL);
    Q_TituloPagar->BeforeOpen = [this](DataSet& d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar->AfterInsert = [this](DataSet& d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->BeforePost = [this](DataSet& d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar->AfterPost = [this](DataSet& d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar->AfterEdit = [this](DataSet& d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar->AfterScroll = [this](DataSet& d) { Q_TituloPagarAfterScroll(d); };
    // Money as "1.234,50", rates with four places.
    Q_TituloPagar->AfterOpen = [](DataSet& d) {
        // A name the query does not bring gives a null field and is skipped, so the list of names
        // may be wider than the columns. The formats are set again after each opening.
        for (const char* n : {"VALOR", "VALOR_TITULO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
                              "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO", "VALOR_TOTAL", "VALOR_PAGO", "MULTA", "MORA_DIARIA",
                              "VALOR_JUROS", "DESCONTO", "DESCONTO_DIARIO", "ABATIMENTO", "DESPESAS", "TAXA_BOLETO",
                              "VALOR_DOCUMENTO", "VALOR_CARTEIRA"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
        for (const char* n : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.0000");
    };
    MainTable = Q_TituloPagar;
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_TituloPagar = new DataSource(this, QStringLiteral("DS_TituloPagar"), Q_TituloPagar);

    DBGrid1 = velmo::GradeLista(Panel_Client, DS_TituloPagar,
                                {{.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_PAGAR", .Width = 70},
                                 {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 50},
                                 {.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 80},
                                 {.Caption = "Fornecedor", .FieldName = "RAZAO_SOCIAL", .Width = 190},
                                 {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 75},
                                 {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 75},
                                 {.Caption = "Valor", .FieldName = "VALOR", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.Caption = "Valor Aberto", .FieldName = "VALOR_ABERTO", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.Caption = "Liquidação", .FieldName = "DATA_BAIXA", .Width = 75},
                                 {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 90}});
    Grid = DBGrid1;
    // Goes through the button's Click instead of calling the handler, so a double click takes the
    // same path as the button.
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    resize(1040, 460);
    // Must come after DS_TituloPagar is set: the detail's constructor reads that pointer from the
    // list and binds its edits to it.
    Detalhe = Form::Create<TF_Titulo_Pagar_Detalhe>(this, this);
    Detalhe->MainTable = Q_TituloPagar;
    // The company is read once, here, and the query opened with it at construction; the parameter
    // has to be set before Open.
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
    Q_BloqueiaAlteracaoTitulo->Open();
}

void TF_Titulo_Pagar::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    // A dataset the caller has already opened is left as it is, with its own filter and current
    // row.
    if (!Q_TituloPagar->Active()) Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::B_NovoClick(QObject*) {
    // Set before the new record starts, because the detail's FormClose checks the cost
    // distribution just when this flag is true.
    Detalhe->AtivaOuDesativa = true;
    Detalhe->NovoRegistro(Q_TituloPagar);
}

void RegistraTituloPagar() {
    RegistraAnexosTituloPagar();
    ScreenRegistry::Register({QStringLiteral("TF_Titulo_Pagar"),
                              [](Form* dono) {
                                  auto* lista = Form::Create<TF_Titulo_Pagar>(dono);
                                  // The parameters are set while the dataset is still closed;
                                  // FormShow then opens it with them.
                                  lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(velmo::RetornaEmpresa());
                                  lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(0);
                                  return lista;
                              },
                              ModalRule::Modal,
                              {}});
}

}  // namespace payables
