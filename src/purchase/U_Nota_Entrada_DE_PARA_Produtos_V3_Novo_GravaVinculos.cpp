// What the third-generation save links to the note: right after its header, the cattle purchase
// orders of a cattle category and the occurrence bulletins of a return, with the return's
// financial rule; after its titles, the documents a CT-e refers to.
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaVinculos_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Vinculos_SQL.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using platform::db::Sql;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais(qint64 nota) {
    auto& o = *RxMemoryOcAnimais;
    if (ordem_compra_animais != 1 || o.IsEmpty()) return;
    try {
        platform::db::ControlsOff quieto(o, platform::db::ControlsOff::KeepRecord);
        for (o.First(); !o.Eof(); o.Next())
            Sql(Q_InsereOrdemCompraGadoV3_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                                {"ID_ORDEM_COMPRA_GADO", o.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value()}})
                .Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(nNF + QString::fromUtf8(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                             textoFalhaGravacao(e));
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia(qint64 nota) {
    auto& b = *RxMemoryBO;
    if (solicita_boletim_ocorrencia != 1 || b.IsEmpty()) return;
    const int marcaEntrada =
        Sql(Q_ImprimeNotaDevolucaoV3_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada()}}).Value().toInt() == 0 ? 1 : 0;
    // The bulletins go together or not at all: one that fails sets the others back with it.
    try {
        platform::db::EmSavepoint(platform::db::Database::byName(QStringLiteral("Data_Base")), QStringLiteral("boletins_nota"), [&] {
            platform::db::ControlsOff quieto(b, platform::db::ControlsOff::KeepRecord);
            for (b.First(); !b.Eof(); b.Next()) {
                const QVariant boletim = b.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value();
                if (Sql(VinculaBoletim_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"ATUALIZA", marcaEntrada}, {"ID_BOLETIM_OCORRENCIA_DEV", boletim}})
                        .Exec() > 0)
                    continue;
                // Not taken: the same bulletin listed twice is on this note already; another
                // station's note, or a bulletin gone, stops the note.
                const QVariant ligada = Sql(Q_NotaDoBoletimV3_SQL, {{"ID_BOLETIM_OCORRENCIA_DEV", boletim}}).Value();
                const QString numero = QString::number(boletim.toLongLong());
                if (!ligada.isValid() || ligada.isNull())
                    throw rtl::Exception(QString::fromUtf8(" O B.O. ") + numero + QString::fromUtf8(" não foi encontrado."));
                if (ligada.toLongLong() != nota)
                    throw rtl::Exception(QString::fromUtf8(" O B.O. ") + numero + QString::fromUtf8(" já está vinculado a outra Nota de Entrada."));
            }
            // The refund rule is the note's only where the clerk sees the return's financial rule.
            if (GRB_RegraFinanceira->isVisibleTo(this)) {
                cxDB_RegraFinanceira->setEnabled(true);
                if (boletimComPedidoCartao(nota)) {
                    Sql(Q_RegraReembolsoV3_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
                    cxDB_RegraFinanceira->SetItemIndex(0);
                    cxDB_RegraFinanceira->setEnabled(false);
                }
            }
        });
    } catch (const std::exception& e) {
        throw rtl::Exception(nNF + QString::fromUtf8(" - Operação não realizada! Problemas ao adicionar o B.O.!") + textoFalhaGravacao(e));
    }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BoletimPedidoCartao(qint64 nota) {
    return Sql(Q_BoletimPedidoCartaoV3_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Value().isValid();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDocumentosRelacionados(qint64 nota) {
    if (q_CategoriaEntrada->FieldByName(QStringLiteral("RELACIONAR_DOCUMENTOS")).AsInteger() != 1) return;
    insereDocumentosRelacionados(nota, true, [this](const QStringList& chaves) {
        // Two of the company's notes with one key: which one the CT-e carried cannot be told.
        const QString ambigua = Sql(Q_ChaveAmbiguaV3_SQL, {{"CHAVES", platform::db::ArrayText(chaves)}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Text();
        if (!ambigua.isEmpty())
            throw rtl::Exception(nNF + QString::fromUtf8(" - A chave de acesso ") + ambigua +
                                 QString::fromUtf8(" dos Documentos Referenciados pertence a mais de uma nota fiscal desta empresa. "
                                                   "Por favor, verifique!"));
    });
    Sql(Q_TipoDocumentosRelacionadosV3_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
}

}  // namespace purchase
