#pragma once
// The texts of the XML export, the e-mail of notes, the undo of a load's billing and the
// observations of a note on the in-process panel.
namespace edoc {

// The company's values of the NFS-e XML export at the document server.
inline constexpr char ParametrosExportaNFSe_SQL[] =
    "SELECT nfse_exporta_numero_inicial, nfse_exporta_numero_final, nfse_exporta_nome_cidade "
    "  FROM velmo_nfe.parametros WHERE codigo_empresa = :codigo_empresa";

// A note's stored XML.
inline constexpr char ArquivoNFe_SQL[] =
    "SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)";

// The undo of one order's billing on its load.
inline constexpr char DesfazerFaturamento_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(CAST(:seq_romaneio AS numeric), CAST(:sequencial_pedido AS numeric))";

// The retained ICMS-ST quantities an outgoing note had consumed, given back to the control rows
// of the other notes of the same entry items.
inline constexpr char RestituirIcmsStRetido_SQL[] =
    "CALL velmo_ven.pkg_icmsst_retido__restituir(CAST(:P_NOTA_SAIDA AS numeric))";
inline constexpr char ExcluirControleIcmsStRetido_SQL[] =
    "DELETE FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_saida = CAST(:P_NOTA_SAIDA AS numeric)";

// The billed order of an outgoing note.
inline constexpr char PedidoFaturadoNota_SQL[] =
    "SELECT sequencial_pedido_faturado FROM velmo_mat.nota_saida WHERE id_nota_fiscal = CAST(:id_nota_fiscal AS numeric) "
    " ORDER BY sequencial_nota_saida LIMIT 1";

// The observation of one document, from whichever source holds it: an incoming note ("ne"), an
// outgoing note ("ns"), a CT-e ("ct") or an MDF-e ("mdf"); the third column is the source row's key.
inline constexpr char Q_Observacoes_SQL[] =
    "SELECT 'ne' AS tipo, ne.observacoes_adicionais AS observacoes, ne.sequencial_nota_entrada AS chave "
    "  FROM velmo_mat.nota_entrada ne WHERE ne.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric) "
    "UNION ALL "
    "SELECT 'ns', ns.observacoes_corpo, ns.sequencial_nota_saida "
    "  FROM velmo_mat.nota_saida ns WHERE ns.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric) "
    "UNION ALL "
    "SELECT 'ct', c.observacoes_gerais, c.id_cte FROM velmo_fis.cte c WHERE c.id_cte = CAST(:ID_CTE AS numeric) "
    "UNION ALL "
    "SELECT 'mdf', m.informacao_complementar, m.id_mdfe FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:ID_MDFE AS numeric)";
// Its update object: the row's text back to its own source.
inline constexpr char upd_Observacoes_Modify_SQL[] =
    "WITH ne AS (UPDATE velmo_mat.nota_entrada SET observacoes_adicionais = :OBSERVACOES "
    "             WHERE CAST(:OLD_TIPO AS varchar) = 'ne' AND sequencial_nota_entrada = CAST(:OLD_CHAVE AS numeric) RETURNING 1), "
    "     ns AS (UPDATE velmo_mat.nota_saida SET observacoes_corpo = :OBSERVACOES "
    "             WHERE CAST(:OLD_TIPO AS varchar) = 'ns' AND sequencial_nota_saida = CAST(:OLD_CHAVE AS numeric) RETURNING 1), "
    "     ct AS (UPDATE velmo_fis.cte SET observacoes_gerais = :OBSERVACOES "
    "             WHERE CAST(:OLD_TIPO AS varchar) = 'ct' AND id_cte = CAST(:OLD_CHAVE AS numeric) RETURNING 1), "
    "     mdf AS (UPDATE velmo_fis.mdfe SET informacao_complementar = :OBSERVACOES "
    "             WHERE CAST(:OLD_TIPO AS varchar) = 'mdf' AND id_mdfe = CAST(:OLD_CHAVE AS numeric) RETURNING 1) "
    "SELECT (SELECT count(*) FROM ne) + (SELECT count(*) FROM ns) + (SELECT count(*) FROM ct) + (SELECT count(*) FROM mdf)";

}  // namespace edoc
