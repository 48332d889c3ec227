#include "orders/U_CreditoCliente.h"

#include <memory>

#include "orders/U_CreditoCliente_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using platform::db::Database;
using platform::db::Sql;
using rtl::Decimal;

namespace {

const QString kBaseCredito = QStringLiteral("Data_Base");
constexpr int kTentativasHistorico = 3;

QString textoCredito(const char* s) { return QString::fromUtf8(s); }

}  // namespace

CreditoCliente::CreditoCliente(QObject* dono, const RegrasCredito& regras) : QObject(dono), regras_(regras) {
    setObjectName(QStringLiteral("CreditoCliente"));
    Q_CreditoCliente = textoCredito(Q_CreditoCliente_SQL);
    Q_CreditoClienteRPL = textoCredito(Q_CreditoClienteRPL_SQL);
    Q_Credito_Cliente = new platform::db::Query(this, kBaseCredito);
    Q_Credito_Cliente->setObjectName(QStringLiteral("Q_Credito_Cliente"));
    Q_Credito_Cliente->SetSql(Q_CreditoCliente);
}

bool CreditoCliente::Aberto() const { return Q_Credito_Cliente->Active() && !Q_Credito_Cliente->IsEmpty(); }

Decimal CreditoCliente::Valor(const char* coluna) const {
    if (!Aberto()) return {};
    return Q_Credito_Cliente->FieldByName(QString::fromLatin1(coluna)).AsDecimal();
}

void CreditoCliente::Abre(const PedidoCredito& p, bool replicado, bool& executou) {
    Q_Credito_Cliente->Close();
    Q_Credito_Cliente->SetSql(replicado ? Q_CreditoClienteRPL : Q_CreditoCliente);
    std::exception_ptr erro;
    try {
        const bool outroCliente = clienteAtualizado_.isNull() || clienteAtualizado_.toLongLong() != p.codigoCliente.toLongLong();
        if (replicado && !p.codigoCliente.toString().trimmed().isEmpty() && (!executou || outroCliente)) {
            executou = true;
            clienteAtualizado_ = p.codigoCliente;
            atualizaHistorico(p);
        }
    } catch (...) {
        erro = std::current_exception();
    }
    // The figures open also when the refresh failed, before its error goes on.
    auto& q = *Q_Credito_Cliente;
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(p.codigoCliente);
    if (auto* s = q.ParamsList().find(QStringLiteral("SEQUENCIAL_PEDIDO"))) s->setValue(p.sequencialPedido.toDouble());
    q.ParamByName(QStringLiteral("DATA_ENTREGA")).setValue(p.dataEntrega);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(p.condicaoPagamento);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(p.codigoEmpresa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(p.sequencialCategoria);
    q.Open();
    if (erro) std::rethrow_exception(erro);
}

void CreditoCliente::atualizaHistorico(const PedidoCredito& p) {
    Database& principal = Database::byName(kBaseCredito);
    std::unique_ptr<platform::db::SessaoCurta> curta;
    QString falha;
    try {
        if (principal.inTransaction()) curta = std::make_unique<platform::db::SessaoCurta>(principal);
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (falha.isEmpty()) {
        Database& db = curta ? curta->db() : principal;
        const QString base = curta ? curta->nome() : kBaseCredito;
        for (int tentativa = 0; tentativa < kTentativasHistorico; ++tentativa) {
            bool atualizou = false;
            bool errou = false;
            try {
                // Each try is a transaction of the history's own session, committed or rolled back.
                platform::db::EmTransacao(db, [&] {
                    Sql s(textoCredito(Q_AtualizaHistCredito_SQL), base);
                    atualizou = s.Bind("P_CODIGO_CLIENTE", p.codigoCliente).Bind("P_EMPRESA_LOCAL", p.codigoEmpresa).Value().toInt() == 1;
                });
                falha.clear();
            } catch (const std::exception& e) {
                errou = true;
                falha = QString::fromUtf8(e.what());
            }
            if (atualizou) break;
            // The history may be busy on the server: the next try waits a second.
            if (errou) rtl::Sleep(1000);
        }
    }
    if (!falha.isEmpty())
        platform::ui::MessageDlg(QStringLiteral("Não foi possível atualizar o histórico de crédito do cliente %1. "
                                                "Os valores mostrados podem estar desatualizados.")
                                     .arg(p.codigoCliente.toString()),
                                 platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
}

void CreditoCliente::le(bool sempre) {
    try {
        if ((sempre || !Q_Credito_Cliente->Active()) && carrega) carrega();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        platform::ui::MessageBox(QStringLiteral("Não foi possível ler o limite de crédito do cliente! A alteração não foi gravada."),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONEXCLAMATION | platform::ui::MB_OK);
        rtl::Abort();
    }
}

bool CreditoCliente::UltrapassouLimiteCredito(const PedidoCredito& p, const Decimal& valorPendente, bool replicado,
                                              Decimal* disponivel) {
    if (regras_.cartaoIsento && p.tipoEspecie == QLatin1String("CT")) return false;
    le(!replicado);
    if (!Aberto()) return false;
    const Decimal saldo = Valor("VALOR_DISPONIVEL");
    if (disponivel) *disponivel = saldo;
    Sql categoria(textoCredito(Q_CategoriaBloqueio_SQL));
    const int bloqueia = categoria.Bind("SEQUENCIAL_CATEGORIA_PEDIDO", p.sequencialCategoria).Value().toInt();
    return bloqueia == 1 && Q_Credito_Cliente->FieldByName(QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")).AsInteger() == 1 &&
           valorPendente > saldo;
}

Decimal CreditoCliente::LimitePedido() {
    le(false);
    if (!Aberto()) return {};
    const Decimal proprio = Valor("VALOR_LIMITE_PEDIDO");
    if (!regras_.limitePedidoDaRede || proprio.sign() > 0) return proprio;
    if (proprio.isNegative()) return {};
    const Decimal rede = Valor("VALOR_LIMITE_PEDIDO_REDE");
    return rede.sign() > 0 ? rede : Decimal();
}

bool CreditoCliente::UltrapassouLimitePedido(const PedidoCredito& p, const Decimal& totalPedido, const Decimal& valorPendente) {
    if (regras_.cartaoIsento && p.tipoEspecie == QLatin1String("CT")) return false;
    const Decimal limite = LimitePedido();
    if (limite.sign() <= 0) return false;
    return limite < totalPedido + valorPendente;
}

bool CreditoCliente::UltrapassouLimiteDia(const PedidoCredito& p, const Decimal& totalPedido, const Decimal& valorPendente) {
    le(false);
    const QVariant rede = regras_.diaPelaRede && Aberto() ? QVariant(Valor("VALOR_LIMITE_PEDIDO_REDE").toDouble()) : QVariant(0);
    Sql dia(textoCredito(Q_Pedidos_Dia_SQL));
    dia.Bind("P_CODIGO_CLIENTE", p.codigoCliente)
        .Bind("P_SEQUENCIAL_PEDIDO", p.sequencialPedido)
        .Bind("P_DATA_EMISSAO", QDateTime(p.dataEmissao.date(), QTime(0, 0)))
        .Bind("LIMITE_REDE", rede);
    const Decimal totalDia = dia.Open().Fields(0).AsDecimal();
    const Decimal limite = LimitePedido();
    if (limite.sign() <= 0) return false;
    const Decimal restante = limite - totalDia;
    if (!regras_.diaEsgotadoRecusa && restante.sign() <= 0) return false;
    return restante < totalPedido + valorPendente;
}

void CreditoCliente::GravaOcorrenciaCliente(const QString& historico, double codigoCliente, const QString& usuario) {
    Sql(textoCredito(Ins_OcorrenciaCliente_SQL)).Bind("CODIGO_CLIENTE", codigoCliente).Bind("HISTORICO", historico).Bind("USUARIO", usuario).Exec();
}

}  // namespace orders
