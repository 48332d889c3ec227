#include "orders/U_DigitacaoPedido_Servicos.h"

#include <QPointer>

#include "frame/U_Login_Confirmacao.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Sql;

bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio) {
    if (TipoFreteUnicoRomaneio(pSequencialRomaneio, validarTipoFreteRomaneio)) return true;
    AvisaTipoFreteMisturado();
    return false;
}

void AvisaTipoFreteMisturado() {
    MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"),
               QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
}

bool TipoFreteUnicoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio) {
    if (validarTipoFreteRomaneio == 0) return true;
    Sql consulta(QStringLiteral(" select p.codigo_modalidade_frete "
                                "       ,count(*) over() Registros "
                                "   from velmo_ven.pedido p "
                                "  where p.sequencial_romaneio = :sequencial_romaneio "
                                " group by p.codigo_modalidade_frete "));
    auto& q = consulta.Bind("sequencial_romaneio", (long long)pSequencialRomaneio).Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("REGISTROS")).AsInteger() == 1;
}

bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa, InclusaoRomaneio& inclusao, Form* dono) {
    Sql consulta(QStringLiteral(
        "SELECT X.CODIGO_CLIENTE, X.RAZAO_SOCIAL, X.DOCUMENTO, X.DATA_VENCIMENTO, X.VALOR "
        "  FROM (SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO DOCUMENTO, T.DATA_VENCIMENTO, T.VALOR "
        "          FROM VELMO_FIN.TITULO_RECEBER T "
        "          JOIN VELMO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA "
        "          JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
        "         WHERE T.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) "
        "           AND T.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA AS numeric) "
        "           AND E.TIPO IN ('CO', 'CA') "
        "           AND T.DATA_BAIXA IS NULL "
        "           AND T.DATA_VENCIMENTO < CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) "
        "           AND EXISTS (SELECT 1 FROM VELMO_VEN.PARAMETROS P "
        "                        WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1) "
        "        UNION ALL "
        "        SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CAST(CH.NUMERO_CHEQUE AS varchar), CH.VENCIMENTO, CH.VALOR "
        "          FROM VELMO_FIN.CHEQUE_PRE CH "
        "          JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE "
        "         WHERE CH.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric) "
        "           AND CH.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA AS numeric) "
        "           AND CH.DATA_BAIXA IS NULL "
        "           AND EXISTS (SELECT 1 FROM VELMO_FIN.MOVIMENTO_CHEQUE_PRE M "
        "                         JOIN VELMO_FIN.MOTIVO_DEVOLUCAO MD ON MD.CODIGO_MOTIVO_DEVOLUCAO = M.CODIGO_MOTIVO_DEVOLUCAO "
        "                        WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2) "
        "           AND EXISTS (SELECT 1 FROM VELMO_VEN.PARAMETROS P "
        "                        WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.VALIDA_CLIENTE_DEV_ROMANEIO = 1) "
        "       ) X "
        " ORDER BY X.DATA_VENCIMENTO"));
    auto& q = consulta.Bind("CODIGO_EMPRESA", (long long)codigoEmpresa).Bind("CODIGO_CLIENTE", (long long)codigoCliente).Open();
    if (q.IsEmpty()) {
        inclusao.usuarioInclusaoRomaneio = velmo::RetornaUsuario();
        inclusao.dataInclusaoRomaneio = velmo::RetornaDataServidor();
        return true;
    }
    const QString pergunta = QStringLiteral("O cliente \"") + q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() +
                             QStringLiteral(" - ") + q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString() +
                             QStringLiteral("\" possui título vencido desde ") +
                             q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
    if (MessageBox(pergunta, QStringLiteral(".:Aviso:."), MB_ICONQUESTION | MB_YESNO) != IDYES) return false;

    using velmo::F_Login_Confirmacao;
    using velmo::TF_Login_Confirmacao;
    F_Login_Confirmacao = Form::Create<TF_Login_Confirmacao>(dono);
    QPointer<TF_Login_Confirmacao> login(F_Login_Confirmacao.get());
    rtl::ScopeExit libera{[&login] {
        if (login) login->Free();
        F_Login_Confirmacao.Clear();
    }};
    bool conectou = false, permite = false;
    QString supervisor;
    try {
        login->ShowModal();
        conectou = login && login->conectou;
        if (conectou) {
            permite = login->permiteClienteDevRomaneio();
            supervisor = login->Usuario->text();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        rtl::Abort();
    }
    if (!conectou) return false;
    if (!permite) {
        MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
                   QStringLiteral(".:Aviso:."), MB_ICONSTOP | MB_OK);
        return false;
    }
    inclusao.usuarioInclusaoRomaneio = supervisor;
    inclusao.dataInclusaoRomaneio = velmo::RetornaDataServidor();
    return true;
}

}  // namespace orders
