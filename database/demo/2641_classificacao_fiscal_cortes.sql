-- The fiscal classification (NCM) of the demo's cuts, which every item of their NF-e carries:
-- chilled boneless cuts, the chilled bone-in quarters and ribs, the frozen export cut.
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao) VALUES
  (264101, '02013000', 'CARNE BOVINA DESOSSADA RESFRIADA'),
  (264102, '02012020', 'QUARTOS DIANTEIROS BOVINOS RESFRIADOS'),
  (264103, '02012030', 'QUARTOS TRASEIROS BOVINOS RESFRIADOS'),
  (264104, '02012090', 'OUTRAS PECAS BOVINAS COM OSSO RESFRIADAS'),
  (264105, '02023000', 'CARNE BOVINA DESOSSADA CONGELADA')
ON CONFLICT (codigo_classificacao_fiscal) DO NOTHING;
UPDATE velmo_ven.produto
   SET codigo_classificacao_fiscal = CASE codigo_produto WHEN 2001 THEN 264104 WHEN 99507 THEN 264104 WHEN 2002 THEN 264102
                                                         WHEN 2003 THEN 264103 WHEN 4201 THEN 264105 ELSE 264101 END
 WHERE codigo_classificacao_fiscal IS NULL;
