/*
 * Shows the stored manifestation events of one access key, read only. The constructor builds the
 * query, its source, the grid and the memo but leaves the query closed; Abre then binds the key
 * and opens it, and B_GravaClick runs the same query again. Grid and memo share DS_Historico, so
 * the memo follows the grid's current row.
 */
#include "purchase/U_HistoricoManifesto.h"

#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Notas_Destinadas_Mde_SQL.h"

namespace purchase {

using namespace platform::ui;

GlobalForm<TF_HistoricoManifesto> F_HistoricoManifesto;

namespace {
QString fh(const char* t) { return QString::fromUtf8(t); }
}  // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_HistoricoManifesto"));
    const QString titulo = fh("Histórico de Manifestação do Destinatário");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(900, 480);
    // The global names the instance built last; another one built later takes its place here.
    F_HistoricoManifesto = this;
    NO_Insert = true;
    NO_Delete = true;
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    B_Grava->setText(fh("&Sincronizar"));
    B_Grava->setMinimumWidth(90);
    B_Grava->resize(90, B_Grava->height());
    ToolBar1->PlaceInOrder();
    B_Grava->setToolTip(fh("Envia Ciencia da Operação para verificar situação da nota"));
    Q_Historico = velmo::CriaConsulta(this, "Q_Historico", Q_Historico_SQL);
    DS_Historico = new DataSource(this, QStringLiteral("DS_Historico"), Q_Historico);
    auto* v = new QVBoxLayout(Panel_Client);
    cxGridHistorico = new Grid(Panel_Client, QStringLiteral("cxGridHistorico"), DS_Historico);
    cxGridHistorico->ReadOnly = true;
    AddColumns(cxGridHistorico, {
        {.Caption = "Chave", .FieldName = "CHAVE_ACESSO", .Width = 300},
        {.Caption = "Evento", .FieldName = "DESCR_EVENTO", .Width = 170},
        {.Caption = "Data Evento", .FieldName = "DATA_EVENTO", .Width = 130},
        {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 100},
        {.Caption = "Justificativa", .FieldName = "JUSTIFICATIVA", .Width = 200},
    });
    v->addWidget(cxGridHistorico, 2);
    v->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), fh("Retorno Web Service")));
    mmRetorno = new DBMemo(Panel_Client, QStringLiteral("mmRetorno"), DS_Historico, QStringLiteral("WEBSERVICE_RETORNO"));
    // Read only: the whole answer shows, however long.
    mmRetorno->setReadOnly(true);
    v->addWidget(mmRetorno, 1);
}

// The query is closed before the new key is bound, so a form that is already open can take another
// request. The button and its menu item go together, and the toolbar is laid out again because the
// button's visibility may have changed.
void TF_HistoricoManifesto::Abre(const velmo::telas::HistoricoManifesto& pedido) {
    B_Grava->setVisible(pedido.sincroniza);
    Grava1->setVisible(pedido.sincroniza);
    ToolBar1->PlaceInOrder();
    chave = pedido.chave;
    sEspecie = pedido.especie;
    empresa = pedido.empresa;
    Q_Historico->Close();
    Q_Historico->ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    Q_Historico->Open();
}

// Overrides the inherited save without calling it: the click writes nothing. The key comes from
// the query's own parameter, so the rows read again belong to the key last opened.
void TF_HistoricoManifesto::B_GravaClick(QObject*) {
    chave = Q_Historico->ParamByName(QStringLiteral("CHAVE")).value().toString();
    Q_Historico->Close();
    Q_Historico->ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    Q_Historico->Open();
}

void RegistraHistoricoManifesto() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kHistoricoManifesto),
                  [](Form* dono) -> Form* { return Form::Create<TF_HistoricoManifesto>(dono); }, ModalRule::Modal, {}};
    // Takes has to come before Register, which moves def away.
    def.Takes(&TF_HistoricoManifesto::Abre);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace purchase
