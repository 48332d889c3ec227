/*
 * Holds the SQL for a title's occurrences, for the due dates of an entry note and for the offsets
 * against receivables, and enters each statement in the TituloPagar catalogue. The insert, update
 * and delete texts write one occurrence row, while the queries read the kinds, the user's
 * permission and the titles concerned. Values arrive as named parameters, each with an explicit
 * cast, so a null still has a type. Names and result columns are a contract with the calling code:
 * a change to either must be made on both sides.
 */
#include "payables/U_Titulo_Pagar_Ocorrencias_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

const char Upd_HistoricoOcorrencia_Insert_SQL[] = R"(INSERT /*PRG #4044*/ INTO velmo_fin.historico_ocorrencia
  (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao)
VALUES (CAST(:ID_HISTORICO_OCORRENCIA AS numeric), CAST(:ID_OCORRENCIA_PAGAR AS numeric), CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric),
  CAST(:DATA AS timestamp), CAST(:USUARIO AS varchar), CAST(:COMPLEMENTO AS varchar), CAST(:OBSERVACAO AS varchar),
  CAST(:DATA_CRIACAO AS timestamp)))";
// The key is matched through its OLD_ value, so the row is found even if the key itself was
// edited. The creation time is not among the columns set and stays as inserted;
// Q_UltimaOcorrenciaAtualiza_SQL sorts by it, so a later edit does not make an occurrence the
// latest.
const char Upd_HistoricoOcorrencia_Modify_SQL[] = R"(UPDATE /*PRG #4044*/ velmo_fin.historico_ocorrencia SET
  id_historico_ocorrencia = CAST(:ID_HISTORICO_OCORRENCIA AS numeric), id_ocorrencia_pagar = CAST(:ID_OCORRENCIA_PAGAR AS numeric),
  sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), data = CAST(:DATA AS timestamp),
  usuario = CAST(:USUARIO AS varchar), complemento = CAST(:COMPLEMENTO AS varchar), observacao = CAST(:OBSERVACAO AS varchar)
WHERE id_historico_ocorrencia = CAST(:OLD_ID_HISTORICO_OCORRENCIA AS numeric))";
// Deletes by the key as it was read, not by an edited one. A key that no longer exists deletes
// nothing and raises no error.
const char Upd_HistoricoOcorrencia_Delete_SQL[] =
    "DELETE /*PRG #4044*/ FROM velmo_fin.historico_ocorrencia WHERE id_historico_ocorrencia = CAST(:OLD_ID_HISTORICO_OCORRENCIA AS numeric)";

// The kind as the editor and the checks read it, with the user's permission on it.
const char Q_OcorrenciaPagar_SQL[] = R"(SELECT /*PRG #4044*/ o.id_ocorrencia_pagar, o.descricao, o.tipo_complemento,
  o.campo_modificacao, o.complemento, o.atualiza_titulo,
  velmo_fin.pkg_ocorrencia_pagar__permissao_usuario(o.id_ocorrencia_pagar) AS permissao_usuario
FROM velmo_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = CAST(:id_ocorrencia_pagar AS numeric))";

// No row without an employee of that user name.
const char Q_PermissaoExcluirOcorrencia_SQL[] = R"(SELECT /*PRG #4044*/ COALESCE(f.permite_excluir_ocorrencia, 0) AS permite_excluir_ocorrencia,
  velmo_fin.pkg_ocorrencia_pagar__permissao_usuario(CAST(:id_ocorrencia_pagar AS numeric)) AS permissao_usuario
FROM velmo_rh.funcionario f WHERE f.username = CAST(:usuario AS varchar) LIMIT 1)";

// The title's latest occurrence of a kind that changes the title.
const char Q_UltimaOcorrenciaAtualiza_SQL[] = R"(SELECT /*PRG #4044*/ h.id_historico_ocorrencia
FROM velmo_fin.historico_ocorrencia h JOIN velmo_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
WHERE h.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) AND o.atualiza_titulo = 1
ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC LIMIT 1)";

// Lists just the kinds on which the permission function returns 1. The comparison ignores case,
// and the caller supplies any wildcards in WordSearch: "%juro%" finds the word anywhere, "juro"
// matches that exact text alone. ORDER BY 1 sorts by description.
const char Q_PesquisaOcorrenciaPagar_SQL[] = R"(SELECT /*PRG #4044*/ o.descricao AS "Descrição", o.id_ocorrencia_pagar AS "Código"
FROM velmo_fin.ocorrencia_pagar o
WHERE upper(o.descricao) LIKE upper(CAST(:WordSearch AS varchar))
  AND velmo_fin.pkg_ocorrencia_pagar__permissao_usuario(o.id_ocorrencia_pagar) = 1
ORDER BY 1)";

const char Q_ObservacaoOcorrencia_SQL[] =
    "SELECT /*PRG #4044*/ h.observacao FROM velmo_fin.historico_ocorrencia h "
    "WHERE h.id_historico_ocorrencia = CAST(:id_historico_ocorrencia AS numeric)";

// Joins two ways a title belongs to a note: through its own note key, or through a row in
// vencimentos_nota. The link table wins: a title carrying note 10 but linked there to note 20 is
// listed under 20 and not under 10. UNION also drops repeated rows. An origin letter outside the
// CASE gives a null description, and the left join keeps titles without a species.
const char Q_VencimentosNotaEntrada_SQL[] = R"(SELECT /* PRG #7927 */ CAST(CASE x.origem WHEN 'M' THEN 'Notas de Entradas'
    WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'
    WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS varchar(30)) AS origem,
  x.id_titulo_pagar AS chave, et.codigo_especie AS especie, x.numero_titulo, x.data_emissao, x.data_vencimento, x.valor,
  velmo_fin.pkg_titulo_pagar__valor_aberto(x.id_titulo_pagar, velmo.sysdate()) AS valor_aberto,
  velmo_fin.pkg_titulo_pagar__valor_pago(x.id_titulo_pagar) AS valor_pago
FROM (SELECT t.* FROM velmo_fin.titulo_pagar t
       WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)
         AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar)
      UNION
      SELECT t.* FROM velmo_fin.titulo_pagar t
       WHERE t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM velmo_mat.vencimentos_nota v
                                    WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))) x
LEFT JOIN velmo_fin.especie_titulo et ON et.sequencial_especie_titulo = x.sequencial_especie_titulo
ORDER BY x.data_emissao, x.data_vencimento, x.id_titulo_pagar)";

// The offsets of the title against receivables: its settlement transactions of kind CD that
// settled receivables too.
const char Q_TituloCompensado_SQL[] = R"(SELECT /*PRG #4044*/ count(DISTINCT l.id_transacao_liquidacao)
FROM velmo_fin.transacao_titulo_pagar tp
JOIN velmo_fin.transacao_liquidacao l ON l.id_transacao_liquidacao = tp.id_transacao_liquidacao AND l.tipo = 'CD'
WHERE tp.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
  AND EXISTS (SELECT 1 FROM velmo_fin.transacao_receber_pagar rp
                JOIN velmo_fin.recebimento_fatura rf ON rf.sequencial_recebimento_fatura = rp.sequencial_recebimento_fatura
               WHERE rp.id_transacao_liquidacao = l.id_transacao_liquidacao))";

// The count is of distinct settlements, so a title with two transaction rows in one settlement
// counts once. A title without offsets gives 0, not an empty result.
VELMO_SQL_CATALOG(TituloPagar, Q_TituloCompensado_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_HistoricoOcorrencia_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_HistoricoOcorrencia_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_HistoricoOcorrencia_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_OcorrenciaPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PermissaoExcluirOcorrencia_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_UltimaOcorrenciaAtualiza_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaOcorrenciaPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ObservacaoOcorrencia_SQL);
// A new statement needs its definition, its extern declaration in the header and an entry in this
// list.
VELMO_SQL_CATALOG(TituloPagar, Q_VencimentosNotaEntrada_SQL);

}  // namespace payables
