// The fiscal document model of the note's header: leaving its edit names the model and sets up
// what depends on it (the energy and transport tabs, the CT-e's carrier, the access key and its
// query at the tax authority); and the entry date, which decides whether the financial rule of
// a return is asked.
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/CabecalhoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::Sql;
using namespace platform::ui;

namespace {

bool modeloTransporte(const QString& modelo) {
    return modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67");
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ligaCabecalho() {
    DBEdtModeloDocumento->OnExit = [this](QObject* s) { DBEdtModeloDocumentoExit(s); };
    DBDateEdit1->OnExit = [this](QObject* s) { DBDateEdit1Exit(s); };
    DBContaCorrente->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBContaCorrenteKeyDown(s, k); };
    ligaComissaoCompra();
    ligaCidadesFrete();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    DBEdtModeloDocumento->CommitPendingEdit();
    const QString modelo = Campo("CODIGO_MODELO_DOCUMENTO").AsString().trimmed();
    auto& descricao = Campo("DESCRICAO_MODELO_DOCUMENTO");
    auto& idModelo = Campo("ID_MODELO_DOCUMENTO_EFD");
    if (modelo.isEmpty()) {
        // 1.
        descricao.SetValue(QString());
        idModelo.Clear();
    } else {
        // 2.
        Sql leitura(ModeloDocumentoEfd_SQL, {{"codigo", modelo}});
        auto& m = leitura.Open();
        if (m.IsEmpty()) {
            descricao.SetValue(QString());
            idModelo.Clear();
            Recusa(QString::fromUtf8("Modelo do Documento inválido ou não cadastrado!"), MsgDlgType::mtWarning, DBEdtModeloDocumento);
        }
        // 3.
        descricao.SetValue(m.FieldByName(QStringLiteral("DESCRICAO")).Value());
        idModelo.SetValue(m.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).Value());
        ConfiguraEnergia();
        // 4.
        if (modelo != v_codigo_modelo_documento_old) {
            if (!modeloTransporte(modelo) && NFeEstorno != 1) {
                tbsTransporte->SetTabVisible(false);
                if (modeloTransporte(v_codigo_modelo_documento_old.trimmed())) {
                    Campo("TIPO_FRETE").Clear();
                    Campo("CODIGO_MODALIDADE_TRANSPORTE").Clear();
                    Campo("DESCRICAO_MODALIDADE_TRANSP").Clear();
                    // The stored modality is its key: cleared with its code, or the note keeps it.
                    Campo("ID_MODALIDADE_TRANSPORTE").Clear();
                }
            } else {
                if (!tbsTransporte->TabVisible()) tbsTransporte->SetTabVisible(true);
                ConfiguraTransporte();
            }
            exibePageControlInferior();
        }
        // 5.
        AtualizaTransportadoraCTe();
        // 6.
        v_codigo_modelo_documento_old = modelo;
    }
    // 7.
    ExibeChaveAcesso();
    AtualizaPainelChaveAcesso();
    // 8. The key is asked again for the new model.
    if (PnConsultaChaveAcesso->isVisibleTo(this)) {
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        if (DBEdit_ChaveAcessoNFeExit) DBEdit_ChaveAcessoNFeExit();
    }
    // 9.
    if (modelo != QLatin1String("55")) ErroChaveAcessoSefaz = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    DBDateEdit1->CommitPendingEdit();
    GRB_RegraFinanceira->setVisible(utilizaRegraFinanceiraDevolucao());
}

}  // namespace purchase
