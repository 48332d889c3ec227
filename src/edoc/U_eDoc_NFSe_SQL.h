#pragma once

namespace edoc {

inline constexpr char CidadeDescarteNFSe_SQL[] =
    "SELECT COALESCE(nfse_cidade_descarte, 'Tolvera') FROM velmo_nfe.parametros WHERE codigo_empresa = :codigo_empresa";

inline constexpr char CidadeResolveNFSe_SQL[] =
    "SELECT COALESCE(nfse_cidade_resolve, 'TolveraSP') FROM velmo_nfe.parametros WHERE codigo_empresa = :codigo_empresa";

// The receivable titles of a service note.
inline constexpr char TitulosNotaNFSe_SQL[] =
    "SELECT t.sequencial_titulo_receber FROM velmo_fin.titulo_receber t "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = t.sequencial_nota_saida "
    "WHERE ns.id_nota_fiscal = :id_nota_fiscal ORDER BY t.sequencial_titulo_receber";

inline constexpr char EmpresaNotaNFSe_SQL[] = "SELECT codigo_empresa FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal";

// The service notes under a key of the selection table. A note with several titles is listed once,
// with its first title.
inline constexpr char Q_NFSe_SQL[] =
    "/*9038*/ SELECT CAST(CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS numeric) AS sel, "
    "COALESCE(mn.codigo, mc.codigo) AS modelo, nf.especie, nf.serie, nf.numero_documento, "
    "substr(velmo_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota, "
    "substr(velmo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo, "
    "cat.descricao AS categoria, nf.id_entidade_dest, en.codigo_entidade AS codigo_entidade_dest, nf.nome_dest, "
    "nf.data_emissao, ns.data_saida AS data_saida_entrada, ns.valor_total, "
    "concat_ws(' ', nf.usuario_criacao, to_char(nf.data_criacao, 'dd/mm/yyyy HH24:MI:SS')) AS criacao, "
    "nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao, "
    "ns.sequencial_nota_saida, nf.usuario_criacao, tr.sequencial_titulo_receber, CAST(NULL AS varchar) AS linha_digitavel "
    "FROM velmo_nfe.nota_fiscal nf "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = COALESCE(ns.sequencial_categoria_pedido, p.sequencial_categoria_pedido) "
    "LEFT JOIN velmo_fis.modelo_documento_efd mn ON mn.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "LEFT JOIN velmo_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = cat.id_modelo_documento_efd "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = nf.id_entidade_dest "
    "LEFT JOIN LATERAL (SELECT t.sequencial_titulo_receber FROM velmo_fin.titulo_receber t "
    "   WHERE t.sequencial_nota_saida = ns.sequencial_nota_saida ORDER BY t.sequencial_titulo_receber LIMIT 1) tr ON TRUE "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = CAST(:chave AS numeric)) "
    "ORDER BY ns.especie, ns.serie, ns.nota_saida";

// The note, its outgoing note, company (with the IBGE code of its postal code's city), company
// parameters and recipient entity, and the service items summed with their NF-e items.
#define VELMO_NFSE_RPS_ORIGEM \
    "FROM velmo_nfe.nota_fiscal nf " \
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota " \
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa " \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade " \
    "LEFT JOIN velmo_fin.cep cp ON cp.cep = e.cep " \
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = cp.codigo_cidade " \
    "LEFT JOIN velmo_nfe.parametros pn ON pn.codigo_empresa = nf.codigo_empresa " \
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = nf.id_entidade_dest " \
    "LEFT JOIN LATERAL (SELECT sum(round(s.base_calculo_pis * s.aliquota_percentual_pis / 100, 2)) AS pis, " \
    "   sum(round(s.base_calculo_cofins * s.aliquota_percentual_cofins / 100, 2)) AS cofins, " \
    "   sum(round(s.valor_total * s.csll / 100, 2)) AS csll, sum(round(s.valor_total * s.irrf / 100, 2)) AS irrf, " \
    "   sum(round(s.valor_total * s.inss / 100, 2)) AS inss, sum(s.quantidade) AS quantidade, " \
    "   max(i.descricao) AS descricao, max(i.valor_unitario) AS valor_unitario, max(i.aliquota_issqn_nfe) AS aliquota_iss, " \
    "   max(s.codigo_natureza_operacao) AS natureza " \
    "   FROM velmo_mat.item_nota_servico s JOIN velmo_nfe.item_nota i ON i.id_item_nota = s.id_item_nota " \
    "  WHERE s.sequencial_nota_saida = ns.sequencial_nota_saida) it ON TRUE "

// The general RPS layout; no row for the company of the city with a layout of its own.
inline constexpr char Q_TagsNFSe_SQL[] =
    "/*9038*/ SELECT nf.numero_documento AS numerorps, nf.serie AS serierps, nf.data_emissao AS dataemissao, "
    "6 AS tipotributacao, cc.codigo_municipio_ibge AS codigocidadeprestacao, nf.nome_dest AS razaosocialtomador, "
    "nf.logradouro_dest AS enderecotomador, nf.numero_dest AS numerotomador, nf.municipio_dest AS descricaocidadetomador, "
    "nf.codigo_municipio_dest AS codigocidadetomador, nf.uf_dest AS uftomador, nf.pais_dest AS paistomador, "
    "nf.telefone_dest AS telefonetomador, nf.cep_dest AS ceptomador, nf.bairro_dest AS bairrotomador, "
    "nf.cnpj_cpf_dest AS cpfcnpjtomador, nf.inscricao_estadual_dest AS inscricaoestadualtomador, "
    "CASE WHEN pn.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END AS inscricaomunicipalprestador, "
    "e.razao_social AS razaosocialprestador, ns.codigo_atividade_servico AS codigotributacaomunicipio, "
    "en.inscricao_municipal AS inscricaomunicipaltomador, it.pis AS valorpis, it.cofins AS valorcofins, it.csll AS valorcsll, "
    "it.irrf AS valorir, it.inss AS valorinss, it.quantidade AS quantidadeservicos, it.descricao AS discriminacaoservico, "
    "it.valor_unitario AS valorunitarioservico, it.aliquota_iss AS aliquotaiss, 2 AS issretido, nf.id_nota_fiscal AS idintegracao, "
    "concat(CAST(:dados_impressao AS text), '|Observacao=', ns.observacoes_corpo) AS dadosimpressao, nf.id_nota_fiscal "
    VELMO_NFSE_RPS_ORIGEM
    "WHERE nf.id_nota_fiscal = :id_nota_fiscal AND COALESCE(upper(ci.descricao), '') <> 'TOLVERA'";

// The own layout of the city stored as "TOLVERA"; empty texts are nulls and give no line.
inline constexpr char Q_TagsNFSeTolvera_SQL[] =
    "/*9038*/ SELECT nf.numero_documento AS numerort, nf.serie AS codigoseriert, nf.data_emissao AS dataemissaort, 0 AS numeronfd, "
    "nf.serie AS codseriedocumento, it.natureza AS codnaturezaoperacao, cc.codigo_municipio_ibge AS codigocidade, "
    "CASE WHEN pn.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END AS inscricaomunicipalemissor, "
    "nf.data_emissao AS dataemissao, nf.nome_dest AS razaotomador, nf.nome_dest AS nomefantasiatomador, "
    "nf.logradouro_dest AS enderecotomador, nf.numero_dest AS numeroenderecotomador, nf.municipio_dest AS cidadetomador, "
    "nf.uf_dest AS estadotomador, nf.pais_dest AS paistomador, nf.telefone_dest AS fonetomador, nf.telefone_dest AS faxtomador, "
    "nf.cep_dest AS ceptomador, nf.bairro_dest AS bairrotomador, e.email_financeiro AS emailtomador, nf.tipo_dest AS tppessoa, "
    "nf.cnpj_cpf_dest AS cpfcnpjtomador, nf.inscricao_estadual_dest AS inscricaoestadualtomador, "
    "en.inscricao_municipal AS inscricaomunicipaltomador, ns.observacoes_corpo AS observacao, "
    "CAST(NULL AS varchar) AS razaotransportadora, CAST(NULL AS varchar) AS cpfcnpjtransportadora, "
    "CAST(NULL AS varchar) AS enderecotransportadora, it.pis, it.cofins, it.csll, it.irrf, it.inss, "
    "CAST(NULL AS varchar) AS descdeducoesconstrucao, 0 AS totaldeducoesconstrucao, 'True' AS tributadonomunicipio, "
    "CAST(:dados_impressao AS text) AS dadosimpressao, nf.id_nota_fiscal AS idintegracao, nf.id_nota_fiscal "
    VELMO_NFSE_RPS_ORIGEM
    "WHERE nf.id_nota_fiscal = :id_nota_fiscal AND upper(ci.descricao) = 'TOLVERA'";

#undef VELMO_NFSE_RPS_ORIGEM

// The print text of the note's receivable titles; no row without a title.
inline constexpr char Q_DadosImpressaoNFSe_SQL[] =
    "/*9038*/ SELECT 'NumeroFatura=' || max(t.numero_titulo) || '|ValorTotalLiquido=' || replace(CAST(trim_scale(sum(t.valor)) AS text), '.', ',') "
    "|| '|DataVencimentoFatura=' || CASE WHEN count(*) = 1 THEN to_char(max(t.data_vencimento), 'dd/mm/yyyy') ELSE 'Parcelado' END "
    "|| '|PrestacaoServ=xxxxx' || '|ValorExtenso=' || trim(velmo.extenso(sum(t.valor))) "
    "|| '|EndCobranca=' || COALESCE(max(c.endereco_cobranca), max(c.endereco), '') AS dadosimpressao "
    "FROM velmo_mat.nota_saida ns "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "WHERE ns.id_nota_fiscal = :id_nota_fiscal GROUP BY ns.sequencial_nota_saida";

inline constexpr char Q_FaturaNFSe_SQL[] =
    "/*9038*/ SELECT t.valor, t.numero_titulo, t.data_vencimento, count(*) OVER () AS cont "
    "FROM velmo_mat.nota_saida ns "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "WHERE ns.id_nota_fiscal = :id_nota_fiscal ORDER BY t.data_vencimento, t.numero_titulo";

// IMPOSTORETIDO, the last column, is the row key and gives no line.
inline constexpr char Q_ItensNFSeTolvera_SQL[] =
    "/*9038*/ SELECT s.quantidade, i.descricao, s.codigo_atividade_servico AS codatividade, s.valor_unitario AS valorunitario, "
    "i.aliquota_issqn_nfe AS aliquota, 'False' AS impostoretido "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.item_nota_servico s ON s.sequencial_nota_saida = nf.sequencial_nota "
    "LEFT JOIN velmo_nfe.item_nota i ON i.id_item_nota = s.id_item_nota "
    "WHERE nf.id_nota_fiscal = :id_nota_fiscal ORDER BY s.sequencial_item_nota_servico";


}  // namespace edoc
