#include "integrations/Webhooks_API_Reclassificacao.h"

#include <memory>

#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Json.h"
#include "integrations/Webhooks_API_Reclassificacao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Application.h"

namespace integrations {

namespace {

const QString kApi = QStringLiteral("QuorvaneWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

struct Consultas {
    const char* cabecalho;
    const char* itens;
};

// An unknown kind has no document.
const Consultas* consultasDoTipo(const QString& tipo) {
    static const Consultas op{Reclassificacao_CabecalhoOP_SQL, Reclassificacao_ItensOP_SQL};
    static const Consultas nf{Reclassificacao_CabecalhoNF_SQL, Reclassificacao_ItensNF_SQL};
    static const Consultas fat{Reclassificacao_CabecalhoFAT_SQL, Reclassificacao_ItensFAT_SQL};
    static const Consultas ep{Reclassificacao_CabecalhoEP_SQL, Reclassificacao_ItensEP_SQL};
    if (tipo == QLatin1String("OP")) return &op;
    if (tipo == QLatin1String("NF")) return &nf;
    if (tipo == QLatin1String("FAT")) return &fat;
    if (tipo == QLatin1String("EP")) return &ep;
    return nullptr;
}

}  // namespace

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
    // 1, 2
    auto Conexao = std::make_unique<TConexao>();
    if (!Conexao->RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
    try {
        // 3
        bool numero = false;
        const qint64 id = AId_Reclassificacao.toLongLong(&numero);
        const Consultas* consultas = consultasDoTipo(ATipoReclassificacao);
        if (!consultas) return QStringLiteral("OK");
        platform::db::Sql cabecalho(consultas->cabecalho, {{"ID_RECLASSIFICACAO", numero ? id : 0}});
        auto& Q_Cabecalho = cabecalho.Open();
        if (Q_Cabecalho.IsEmpty()) return QStringLiteral("OK");
        // 4
        platform::db::Sql itens(consultas->itens, {{"ID_RECLASSIFICACAO", numero ? id : 0}});
        auto& Q_Itens = itens.Open();
        if (Q_Itens.IsEmpty())
            return QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao;
        // 5
        Q_Cabecalho.First();
        TJsonObjeto dados = LinhaJson(Q_Cabecalho);
        dados.Valor(QStringLiteral("itens"), LinhasJson(Q_Itens));
        TJsonObjeto corpo = TConexao::RetornaHeadJson(kRecurso, TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
        corpo.Valor(QStringLiteral("dados"), dados.ToJson());
        const QString servico = Conexao->RetornaNomeServico(kApi, kRecurso);
        // 6
        int status = 0;
        return Conexao->RequestJson(kApi, QStringLiteral("I"), servico, AId_Reclassificacao, corpo, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        return platform::ui::ExceptionMessage(e);
    }
}

void RegistraReclassificacao() {
    billing::RegistraReclassificacao([] { return std::make_unique<TReclassificacao>(); });
}

}  // namespace integrations
